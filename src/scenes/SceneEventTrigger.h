// Two ways for things in the world to fire scene events.
#pragma once

#include "Game.h"
#include "scenes/StorySceneId.h"

namespace sorvane {

/// Lets an interactable fire its event in the listed story scenes only, and by default only once.
struct SceneEventCondition {
  static void Describe(Type<SceneEventCondition>& type);

  /// Whether the event may fire now. Asking in a listed scene uses up the one time.
  bool Evaluate();

  std::string sceneEventId;
  bool canBeTriggeredMultipleTimes = false;
  std::vector<StorySceneId> storyScenes;

 private:
  bool triggered = false;
};

/// A trigger volume that fires its event when the player enters it.
class SceneEventTrigger : public Component {
 public:
  static void Describe(Type<SceneEventTrigger>& type);

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  std::string strSceneEventID;
  bool bFireMultipleTimes = false;

 private:
  void OnUpdate() override;
  void Fire();

  bool bPlayerInRange = false;
};

}  // namespace sorvane
