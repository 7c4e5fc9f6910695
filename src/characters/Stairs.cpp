/*
 * Works out the shape of a flight from the positions of its two ends, and tells the player's
 * StairsClimber which ends are in reach. An end's trigger registers the player, its active check
 * reports when the player's small entry trigger touches it, and the climber reads that flag to
 * mount. While the player is in range of a bypassable end, updates move the arrow and, off the
 * stairs, pick the check that faces the player.
 */
#include "characters/Stairs.h"

#include "characters/PlayerController.h"
#include "engine/physics/Shapes.h"
#include "engine/ui/Layout.h"
#include "input/InputScopes.h"
#include "investigation/Investigatable.h"
#include "ui/PromptIcon.h"

namespace sorvane {
namespace {

/// Ends that are further apart than this make side stairs.
constexpr float kWidestFrontStairs = 0.5f;
constexpr int kLeftCheck = 0, kRightCheck = 1, kArrow = 2;

}  // namespace

void Stairs::Describe(Type<Stairs>& type) {
  type.Field("bBottomBypassable", &Stairs::bBottomBypassable);
  type.Field("bTopBypassable", &Stairs::bTopBypassable);
}

Ref<StairsTopBottom> Stairs::Top() const { return object.Child(0).Get<StairsTopBottom>(); }
Ref<StairsTopBottom> Stairs::Bottom() const { return object.Child(1).Get<StairsTopBottom>(); }
Vec2 Stairs::Rise() const { return object.Child(0).Position() - object.Child(1).Position(); }
bool Stairs::SideStairsOrNot() const { return std::abs(Rise().x) > kWidestFrontStairs; }
bool Stairs::AscendingOrNot() const { return Rise().x > kWidestFrontStairs; }

// Zero on side stairs, where left and right already mean climbing. Front stairs 1.5 high give
// 0.75, so the two ranges meet halfway; 3 high gives 0.6, and from 5 upwards it stays at 1.
float Stairs::CalculateExitRange() const {
  if (SideStairsOrNot()) return 0;
  const float height = Rise().y;
  return height <= 1.5f ? height / 2 : std::min(height / 5, 1.f);
}

void StairsTopBottom::OnCreated() {
  myStairs = object.Parent()->Get<Stairs>();
  arrow = object.Child(kArrow).Get<SpriteRenderer>();
  arrowKey = arrow->object.FindChild("Stairs control");
  ShowArrow(false);
}

void StairsTopBottom::ShowArrow(bool shown) {
  arrow->SetEnabled(shown);
  if (arrowKey) arrowKey->SetActive(shown);
}

void StairsTopBottom::OnStarted() {
  // An end that can't be bypassed is reached from the side without steps, so its check is chosen
  // once. This needs myStairs, which OnCreated sets.
  if (!IsBypassable()) ExpectPlayerFrom(!HasStepsToTheLeft());
}

bool StairsTopBottom::IsBypassable() const { return bTop ? myStairs->bTopBypassable : myStairs->bBottomBypassable; }
// At the top of stairs that rise to the right, true == true: the steps lie to the left. At their
// bottom, false == true gives false.
bool StairsTopBottom::HasStepsToTheLeft() const { return bTop == myStairs->AscendingOrNot(); }

void StairsTopBottom::OnTriggerEnter(Collider& other) {
  if (!PlayerController::Of(other)) return;
  player = PlayerController::Of(other);
  player->stairs.EnterStairsRange(*this);
}

void StairsTopBottom::OnTriggerExit(Collider& other) {
  if (!player || &other.object != &player->object) return;
  std::exchange(player, nullptr)->stairs.LeaveStairsRange(*this);
  ShowArrow(false);
}

void StairsTopBottom::OnUpdate() {
  if (!player || !IsBypassable()) return;
  PlaceArrow();
  if (!player->stairs.IsOnStairs()) ExpectPlayerFrom(player->Position().x < Position().x);
}

void StairsTopBottom::ExpectPlayerFrom(bool left) {
  object.Child(left ? kRightCheck : kLeftCheck).SetActive(false);
  object.Child(left ? kLeftCheck : kRightCheck).SetActive(true);
}

void StairsTopBottom::PlaceArrow() {
  const auto prompt = player->Get<PromptIcon>();
  // Moved before the overlap test, which measures the key at its new place. A visible prompt
  // pushes the arrow 0.6 to the right.
  arrow->SetPosition(player->Position() + Vec2(prompt && prompt->BVisible ? 0.6f : 0, 1.25f));
  // The arrow and its key make way for the words of a clue that the player is reading.
  const bool overWords = arrowKey && Investigatable::AnyOpenDescriptionOverlaps(ScreenRectOf(*arrowKey));
  ShowArrow(!player->stairs.IsOnStairs() && InputScopes::CurrentPlayerState() == InputState::Normal && !overWords);
}

void BypassCheck::Report(const Collider& other, bool isInside) {
  if (other.Get<StairsEntryCollider>()) object.GetInParents<StairsTopBottom>()->bPlayerInBypassCheck = isInside;
}

void StairsEntryCollider::OnUpdate() { Get<BoxCollider>()->SetSize({IsLongFrame() ? 0.625f : 0.5f, 0.125f}); }

}  // namespace sorvane
