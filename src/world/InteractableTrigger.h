// Makes its object usable: listens to the interact button while the player is within its trigger, shows the outline,
// fires scene events, and hands the press to the object's IInteractableObject.
#pragma once

#include "scenes/SceneEventTrigger.h"

namespace sorvane {

class Outlines;
class PlayerController;

class InteractableTrigger : public Component {
 public:
  static void Describe(Type<InteractableTrigger>& type);

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  bool bInteractionStartsSceneEvent = false;
  bool bCanTriggerSceneEventMultiple = false;
  std::string sceneEventID;
  /// If there are any, they take the place of `sceneEventID`.
  std::vector<SceneEventCondition> specificSceneEventConditions;

  /// Freezes the outline as it is.
  bool BPreventOutline = false;
  /// Whether this is the nearest thing within the player's reach. The player's controller writes it.
  bool BCurrentInteractable = false;

 private:
  void OnCreated() override;
  void OnUpdate() override;
  void OnInteract();
  void DispatchSceneEvents();
  Routine Blink();

  /// Set while the player is in range.
  Ref<PlayerController> player;
  Ref<Outlines> outlines;
  RoutineHandle blinkRoutine;
  bool bSceneEventTriggered = false;
  bool bCurrentInteractableOutline = false;
};

}  // namespace sorvane
