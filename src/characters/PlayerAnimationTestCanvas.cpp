/*
 * Builds a panel of buttons from one of two tables that pair a name with a member function of
 * CharacterAnimation. The name is both the button's label and the key by which a click finds its
 * entry again. One-shots run inside a routine that logs before and after them, while loops are
 * just started and logged once.
 */
#include "characters/PlayerAnimationTestCanvas.h"

#include "characters/CharacterAnimation.h"
#include "characters/PlayerController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace sorvane {
namespace {

// Result keeps the two kinds apart at compile time: an AwaitableRoutine can be awaited to its end,
// void cannot.
template <class Result>
struct Action {
  std::string_view name;
  Result (CharacterAnimation::*play)();
};

// The order here is the order in which the buttons are added.
constexpr Action<AwaitableRoutine> kAnimationsToWaitFor[] = {
    {"IdleVariation1", &CharacterAnimation::IdleVariation1},
    {"Smoke", &CharacterAnimation::Smoke},
    {"StandUp", &CharacterAnimation::StandUp},
    {"SitDownFront", &CharacterAnimation::SitDownFront},
    {"StandUpFront", &CharacterAnimation::StandUpFront},
    {"LieDownOnBed", &CharacterAnimation::LieDownOnBed},
    {"SitUpOnBed", &CharacterAnimation::SitUpOnBed},
    {"DrawGun", &CharacterAnimation::DrawGun},
    {"HolsterGun", &CharacterAnimation::HolsterGun},
    {"Shoot", &CharacterAnimation::Shoot},
    {"LeaveDoor", &CharacterAnimation::LeaveDoor},
    {"KickDoor", &CharacterAnimation::KickDoor},
    {"PutAwayBadge", &CharacterAnimation::PutAwayBadge},
    {"TakeOutCell", &CharacterAnimation::TakeOutCell},
    {"PutAwayCell", &CharacterAnimation::PutAwayCell},
    {"TakeCell", &CharacterAnimation::TakeCell},
    {"Untie", &CharacterAnimation::Untie},
    {"Lean", &CharacterAnimation::Lean},
    {"JumpOff", &CharacterAnimation::JumpOff},
};

constexpr Action<void> kAnimationsNotToWaitFor[] = {
    {"Idle", &CharacterAnimation::Idle},
    {"BeTiedUp", &CharacterAnimation::BeTiedUp},
    {"TurnTowardsFront", &CharacterAnimation::TurnTowardsFront},
    {"TurnTowardsBack", &CharacterAnimation::TurnTowardsBack},
    {"StartWalking", &CharacterAnimation::StartWalking},
    {"StartWalkingDownFrontStairs", &CharacterAnimation::StartWalkingDownFrontStairs},
    {"StartWalkingUpFrontStairs", &CharacterAnimation::StartWalkingUpFrontStairs},
    {"StartWalkingDownSideStairs", &CharacterAnimation::StartWalkingDownSideStairs},
    {"StartWalkingUpSideStairs", &CharacterAnimation::StartWalkingUpSideStairs},
    {"StartRunning", &CharacterAnimation::StartRunning},
    {"StartRunningDownFrontStairs", &CharacterAnimation::StartRunningDownFrontStairs},
    {"StartRunningUpFrontStairs", &CharacterAnimation::StartRunningUpFrontStairs},
    {"StartRunningDownSideStairs", &CharacterAnimation::StartRunningDownSideStairs},
    {"StartRunningUpSideStairs", &CharacterAnimation::StartRunningUpSideStairs},
};

/// A loop, but its button is among the one-shots, beside those that draw the gun.
constexpr Action<void> kWalkWithGun{"StartWalkingWithGun", &CharacterAnimation::StartWalkingWithGun};

// Compares the text of the names and returns a reference into the table itself, which lasts as
// long as the program. An unknown name throws here, before the end pointer could be dereferenced.
template <class Result, std::size_t N>
const Action<Result>& Named(const Action<Result> (&actions)[N], std::string_view name) {
  const auto* found = std::ranges::find(actions, name, &Action<Result>::name);
  if (found == std::end(actions)) throw std::out_of_range(fmt::format("There is no animation '{}' to test", name));
  return *found;
}

// The action is taken by value, so the routine keeps its own copy across the wait. The animation
// is held only by reference and has to outlive the routine. The second log line appears only once
// the animation has finished, which shows how long it took or that it never ended.
Routine PlayAndReport(CharacterAnimation& pa, Action<AwaitableRoutine> action) {
  Log::Info("AnimTest: Before {}", action.name);
  co_await std::invoke(action.play, pa);
  Log::Info("AnimTest: After {}", action.name);
}

}  // namespace

void PlayerAnimationTestCanvas::Describe(Type<PlayerAnimationTestCanvas>& type) {
  type.Field("buttonTemplate", &PlayerAnimationTestCanvas::buttonTemplate);
  type.Field("toWaitOrNotToWait", &PlayerAnimationTestCanvas::toWaitOrNotToWait);
}

void PlayerAnimationTestCanvas::OnCreated() {
  // The flag is read once, on creation; changing it later leaves the buttons as they are.
  if (toWaitOrNotToWait) {
    for (const auto& action : kAnimationsToWaitFor)
      AddButton(action.name, &PlayerAnimationTestCanvas::TriggerAnimationWithWait);
    // This one returns void, so it needs the trigger without a wait although it stands among the
    // one-shots.
    AddButton(kWalkWithGun.name, &PlayerAnimationTestCanvas::TriggerAnimationWithoutWait);
  } else {
    for (const auto& action : kAnimationsNotToWaitFor)
      AddButton(action.name, &PlayerAnimationTestCanvas::TriggerAnimationWithoutWait);
  }
}

void PlayerAnimationTestCanvas::AddButton(std::string_view anim, Trigger trigger) {
  const auto button = Instantiate(buttonTemplate, {.parent = &object});
  button->GetInChildren<Text>()->text = anim;
  // The player is looked up at each click, not when the button is made. The captured name is only
  // a view, which holds because the tables' names are string literals.
  button->Get<Button>()->OnClick.Subscribe(
      this, [this, anim, trigger] { (this->*trigger)(*Find<PlayerController>()->character->Animation, anim); });
}

void PlayerAnimationTestCanvas::TriggerAnimationWithoutWait(CharacterAnimation& pa, std::string_view anim) {
  Log::Info("AnimTest: Without Wait {}", anim);
  // The walk with the gun is in neither table, so it has to be picked out before Named, which
  // would throw for it.
  std::invoke((anim == kWalkWithGun.name ? kWalkWithGun : Named(kAnimationsNotToWaitFor, anim)).play, pa);
}

void PlayerAnimationTestCanvas::TriggerAnimationWithWait(CharacterAnimation& pa, std::string_view anim) {
  // The lookup comes before the routine exists, so an unknown name throws straight to the caller
  // and not inside the routine.
  StartRoutine(PlayAndReport(pa, Named(kAnimationsToWaitFor, anim)));
}

}  // namespace sorvane
