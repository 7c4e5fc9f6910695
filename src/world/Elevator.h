// The cabin of a lift with two stops. It lies 0.5 above standing height; the landing doors call it, and the panel on
// its wall sends it off.
#pragma once

#include "audio/AudioAsset.h"
#include "world/Prop.h"

namespace engine {
class Animator;
}

namespace sorvane {

class WallPanel;
class SameLevelDoor;

class Elevator : public Component {
 public:
  static void Describe(Type<Elevator>& type);

  /// Goes to the other stop. With `bSpecialCam` the camera follows the cabin.
  void Move(bool bSpecialCam);
  void JumpToPosition(bool down);
  bool StandsAt(const SameLevelDoor& door) const;
  /// Whether the player stands on the cab's floor.
  bool HasPlayerAboard() const;
  /// A front of its own is what shows of the landing door where the cab stands: it opens and shuts with that.
  void LandingDoorMoved(const SameLevelDoor& door, bool open);

  /// The wall panel stays dead after the next ride.
  bool bOnlyOneRide = false;
  bool BPlayerIsInside = false;
  bool BMoving = false;
  /// Whether the cabin is at the bottom, or was when it set off.
  bool bDown = true;

 private:
  void OnCreated() override;
  Routine Moving(bool bSpecialCam);
  void Depart(bool bSpecialCam);
  void Arrive();
  void SetLandingsUsable(bool usable);
  void SetFrontOpen(bool open);
  float HalfWidth() const;

  Ref<SameLevelDoor> doorTop, doorBottom;
  /// Relative to the cabin's parent.
  Vec2 v2BottomCoordinates{0, 0}, v2TopCoordinates{0, 0};
  float fSpeed = 0;
  Ref<Object> goCameraTarget;
  float fCameraSpeed = 4.5f;
  /// The cab's front, drawn shut while the landing door where it stands is shut and while it rides.
  Ref<Animator> CabinForegroundAnim;
  Asset<AudioAsset> upAudioAsset, downAudioAsset;

  Ref<WallPanel> wallPanel;
};

/// A panel of buttons. As a child of a cabin, it can send that to its other stop.
class WallPanel : public Prop {
 public:
  static void Describe(Type<WallPanel>& type) { type.Field("bElevatorPanel", &WallPanel::bElevatorPanel); }

  bool PlayInteractAnimation() const override { return true; }
  void ActivateInteractable() override;

  bool bElevatorPanel = false;

 private:
  void OnCreated() override { elevator = object.GetInParents<Elevator>(); }
  void OnUpdate() override;
  void OnPlayerEntered() override;
  /// Which way a press sends the cab.
  std::string_view PromptIconNow() const;

  Ref<Elevator> elevator;
};

}  // namespace sorvane
