#include "world/SameLevelDoor.h"

#include "characters/PlayerController.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "scenes/LevelSectionManager.h"
#include "world/Elevator.h"

namespace sorvane {
namespace {

/// A press sooner than this after the opening is the one that opened the door.
constexpr float kShortestOpening = 0.1f;
/// What a press on a lift's door does: open it where the cab stands, and call the cab elsewhere.
constexpr std::string_view kOpenIcon = "PromptIcon Lift Open", kCallIcon = "PromptIcon Lift Call";

}  // namespace

void SameLevelDoor::Describe(Type<SameLevelDoor>& type) {
  type.Field("iSectionLeftOfDoor", &SameLevelDoor::iSectionLeftOfDoor);
  type.Field("iSectionRightOfDoor", &SameLevelDoor::iSectionRightOfDoor);
  type.Field("bDoorIsAutomatic", &SameLevelDoor::bDoorIsAutomatic);
  type.Field("fDoorOpenForSeconds", &SameLevelDoor::fDoorOpenForSeconds);
  type.Field("bIsElevatorDoor", &SameLevelDoor::bIsElevatorDoor);
  type.Field("acDoorOpens", &SameLevelDoor::acDoorOpens);
  type.Field("acDoorCloses", &SameLevelDoor::acDoorCloses);
  type.Field("acCabCalled", &SameLevelDoor::acCabCalled);
  type.Method("OpenDoor", &SameLevelDoor::OpenDoor);
  type.Method("CloseDoor", &SameLevelDoor::CloseDoor);
}

void SameLevelDoor::OnCreated() {
  WarnIfSourceIsUnmanaged(object);
  if (bIsElevatorDoor) elevator = object.Parent()->Child(0).Get<Elevator>();
}

void SameLevelDoor::OnUpdate() {
  // Once something else within reach is the one to use, such as the smart home by Dize's door, the key shows for it.
  if (bHoldsTheKey && !IsCurrent()) {
    bHoldsTheKey = false;
    SetPromptBusy(false);
  }
  const bool isDue = bDoorOpen && bDoorIsAutomatic && Time::Now() >= fDoorOpenedAtTime + fDoorOpenForSeconds;
  if (isDue && !closingCallReceived && !IsPlayerInTheDoorway()) DoorCloses();
  if (!bIsElevatorDoor) return;
  // The cab's arrival leaves the door that it opens within reach, with nothing to offer.
  if (bDoorOpen && IsCurrent()) return SetPromptBusy(true);
  OfferWhileCurrent(PromptIconNow());
}

std::string_view SameLevelDoor::PromptIconNow() const {
  if (!bIsElevatorDoor || !elevator) return "PromptIcon E";
  return elevator->StandsAt(*this) ? kOpenIcon : kCallIcon;
}

bool SameLevelDoor::IsPlayerInTheDoorway() const {
  if (bIsElevatorDoor && elevator && elevator->StandsAt(*this) && elevator->HasPlayerAboard()) return true;
  // The door's own collider is off while it stands open, so its trigger cannot tell. Touching counts, as it does for
  // the trigger that offered the door.
  const auto player = Player();
  const auto body = player ? player->Get<Collider>() : nullptr;
  const auto reach = Get<Collider>();
  return body && reach && body->Bounds().Touches(reach->Bounds());
}

void SameLevelDoor::OnPlayerEntered() {
  SetPromptBusy(bDoorOpen && !ClosesByHand());
  OfferPrompt(std::string(PromptIconNow()));
}

void SameLevelDoor::ActivateInteractable() {
  if (!bInRange) return;
  if (bIsElevatorDoor) {
    if (elevator->StandsAt(*this)) {
      if (!bDoorOpen) DoorOpens();
      return;
    }
    // The cab may be out of sight and out of earshot: the button answers at once.
    PlayOnOwnSource(*this, acCabCalled);
    elevator->Move(false);
  } else if (!bDoorOpen) {
    DoorOpens();
  } else if (ClosesByHand() && !closingCallReceived && Time::Now() >= fDoorOpenedAtTime + kShortestOpening) {
    DoorCloses();
  }
}

void SameLevelDoor::DoorOpens(bool stayOpenUntilITellYouOtherwise, bool suppressSound) {
  preventClosing = stayOpenUntilITellYouOtherwise;
  if (!suppressSound) PlayOnOwnSource(*this, acDoorOpens);
  Get<Animator>()->SetBool("DoorIsOpen", true);
  fDoorOpenedAtTime = Time::Now();
  bDoorOpen = true;
  if (elevator) elevator->LandingDoorMoved(*this, true);
  // One that is closed by hand stays within reach for the press that closes it.
  if (!ClosesByHand()) {
    SetPromptBusy(true);
    bHoldsTheKey = true;
    SetUsable(false);
  }
  LevelSectionManager::Instance()->SetSpecificSection(NearAndFarSection().second, true);
}

void SameLevelDoor::DoorCloses() {
  closingCallReceived = true;
  StartRoutine(CloseWhenAllowed());
}

Routine SameLevelDoor::CloseWhenAllowed() {
  while (preventClosing) co_await NextFrame();
  PlayOnOwnSource(*this, acDoorCloses);
  SetUsable(true);
  Get<Animator>()->SetBool("DoorIsOpen", false);
  CloseDoor();
  if (elevator) elevator->LandingDoorMoved(*this, false);
  const auto [nearSection, farSection] = NearAndFarSection();
  LevelSectionManager::Instance()->SetSpecificSection(farSection, false);
  LevelSectionManager::Instance()->SetSpecificSection(nearSection, true);
  bDoorOpen = false;
  SetPromptBusy(false);
  bHoldsTheKey = false;
  closingCallReceived = false;
}

std::pair<int, int> SameLevelDoor::NearAndFarSection() const {
  const bool playerOnTheRight = Player()->Position().x > Position().x;
  return playerOnTheRight ? std::pair(iSectionRightOfDoor, iSectionLeftOfDoor)
                          : std::pair(iSectionLeftOfDoor, iSectionRightOfDoor);
}

void SameLevelDoor::OpenDoor() { object.Child(0).Get<Collider>()->SetEnabled(false); }
void SameLevelDoor::CloseDoor() { object.Child(0).Get<Collider>()->SetEnabled(true); }

}  // namespace sorvane
