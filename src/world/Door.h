// A door in the back wall. It leads through a fade to another story scene, or to a second door of the same place.
#pragma once

#include "scenes/StorySceneId.h"
#include "utility/AwaitableRoutine.h"
#include "world/Prop.h"

namespace sorvane {

class Door : public Prop {
 public:
  static void Describe(Type<Door>& type);

  bool PlayInteractAnimation() const override { return false; }
  void ActivateInteractable() override { StartRoutine(WalkThrough()); }
  /// It closes again by itself.
  void OpenDoor();

  /// With none, or the current one, the door leads to `targetDoor`.
  StorySceneId destinationScene = StorySceneId::None;
  Ref<Door> targetDoor;
  int iThisDoorsSection = 0;

 private:
  void OnCreated() override { WarnIfSourceIsUnmanaged(object); }
  void OnUpdate() override;
  void SetOpen(bool open);
  bool LeadsToAnotherScene() const;
  Routine WalkThrough();
  Routine TeleportPlayer(AwaitableRoutine enterAnimation);

  Asset<AudioClip> acDoorOpens, acDoorCloses;
  float fDoorOpenedAtTime = 0;
  bool bIsOpen = false;
};

}  // namespace sorvane
