// A door across the player's way, between two sections or in front of a lift. Its first child blocks the way.
#pragma once

#include "world/Prop.h"

namespace sorvane {

class Elevator;

class SameLevelDoor : public Prop {
 public:
  static void Describe(Type<SameLevelDoor>& type);

  bool PlayInteractAnimation() const override { return true; }
  void ActivateInteractable() override;

  void DoorOpens(bool stayOpenUntilITellYouOtherwise = false, bool suppressSound = false);
  /// A door that was told to stay open closes only after AllowClosing.
  void DoorCloses();
  void AllowClosing() { preventClosing = false; }
  bool IsOpen() const { return bDoorOpen; }

  /// These switch the blocker alone. The opening animation calls the first.
  void OpenDoor();
  void CloseDoor();

  int iSectionLeftOfDoor = 0, iSectionRightOfDoor = 0;
  bool bDoorIsAutomatic = false;
  float fDoorOpenForSeconds = 3;
  /// The cabin is the first child of such a door's parent.
  bool bIsElevatorDoor = false;

 private:
  void OnCreated() override;
  void OnUpdate() override;
  void OnPlayerEntered() override;
  /// An automatic door does not shut on the player who stands in front of it, nor a lift's on one in the cab behind it.
  bool IsPlayerInTheDoorway() const;
  Routine CloseWhenAllowed();
  /// Neither automatic nor a lift's: a press opens it and the next one closes it.
  bool ClosesByHand() const { return !bDoorIsAutomatic && !bIsElevatorDoor; }
  /// The player's section, and the one beyond the door.
  std::pair<int, int> NearAndFarSection() const;

  /// What a press does here now.
  std::string_view PromptIconNow() const;

  Asset<AudioClip> acDoorOpens, acDoorCloses;
  /// A lift's door sounds this when it calls the cab.
  Asset<AudioClip> acCabCalled;
  Ref<Elevator> elevator;
  float fDoorOpenedAtTime = 0;
  bool bDoorOpen = false;
  bool preventClosing = false;
  bool closingCallReceived = false;
  /// Open, with nothing to offer, it keeps the key over the player hidden while it is still the one to use.
  bool bHoldsTheKey = false;
};

}  // namespace sorvane
