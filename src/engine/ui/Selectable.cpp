/*
 * Lets a control take the selection and hand it on. The event system holds the selection; a
 * control asks for it in Select, on a press, on hover or when another moves to it. OnMove asks
 * Neighbour, which prefers the control named for that way and may otherwise search the screen with
 * NearestTowards.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Find.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

/// By MoveDirection.
constexpr Vec2 kHeadings[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

// Costs are in screen pixels between edges. Going up from a 40 by 20 control, one of that size 60
// straight above costs 40, while one 60 to the right and 30 up costs 10 + 4 * 20 = 90, and loses
// though it is nearer.
Ref<Selectable> NearestTowards(const Selectable& from, Vec2 heading) {
  // What lies straight ahead wins over what is nearer but off to one side.
  constexpr float kSidewaysCost = 4;
  const Rect own = ScreenRectOf(from.object);
  const Vec2 sideways = glm::abs(Vec2(heading.y, heading.x));

  Ref<Selectable> nearest;
  float leastCost = 0;
  for (const auto& other : FindAll<Selectable>()) {
    if (other == &from || !other->object.HasTag(from.object.Tag()) || !other->IsInteractable()) continue;
    if (other->navigation.mode == NavigationMode::None) continue;
    const Rect rect = ScreenRectOf(other->object);
    const Vec2 offset = rect.Centre() - own.Centre();
    const Vec2 gap = glm::abs(offset) - (rect.Size() + own.Size()) / 2.f;
    const float ahead = glm::dot(offset, heading);
    // Its centre must lie at or beyond this control's own edge. An empty rectangle, as outside a
    // canvas, is no target.
    if (ahead < glm::dot(own.Size() / 2.f, glm::abs(heading)) || rect.width <= 0) continue;
    const float cost = glm::dot(gap, glm::abs(heading)) + kSidewaysCost * std::max(0.f, glm::dot(gap, sideways));
    if (!nearest || cost < leastCost) {
      nearest = other;
      leastCost = cost;
    }
  }
  return nearest;
}

}  // namespace

void Navigation::Describe(Type<Navigation>& type) {
  type.Field("mode", &Navigation::mode);
  type.Field("up", &Navigation::up);
  type.Field("down", &Navigation::down);
  type.Field("left", &Navigation::left);
  type.Field("right", &Navigation::right);
}

void Selectable::Describe(Type<Selectable>& type) {
  type.Field("interactable", &Selectable::interactable);
  type.Field("selectOnHover", &Selectable::selectOnHover);
  type.Field("navigation", &Selectable::navigation);
  type.Method("Select", &Selectable::Select);
}

bool Selectable::IsInteractable() const {
  if (!interactable || !IsActiveAndEnabled()) return false;
  for (const Object* each = &object; each; each = each->Parent()) {
    if (const auto group = each->Get<CanvasGroup>(); group && !group->interactable) return false;
  }
  return true;
}

bool Selectable::IsSelected() const { return EventSystem::Current().Selected() == &object; }

void Selectable::Select() { EventSystem::Current().Select(object); }

Ref<Selectable> Selectable::Neighbour(MoveDirection direction) const {
  if (navigation.mode == NavigationMode::None) return {};
  const auto index = static_cast<std::size_t>(direction);
  // In the order of MoveDirection, as kHeadings is.
  const auto named = std::array{navigation.up, navigation.down, navigation.left, navigation.right}[index];
  return named || navigation.mode == NavigationMode::Explicit ? named : NearestTowards(*this, kHeadings[index]);
}

void Selectable::OnMove(MoveDirection direction) {
  // A neighbour that cannot take the selection leaves it here; no other is sought.
  if (const auto target = Neighbour(direction); target && target->IsInteractable()) target->Select();
}

void Selectable::OnPointerEnter() {
  if (selectOnHover && IsInteractable()) Select();
}

void Selectable::OnPointerDown(const PointerEvent& /*pointer*/) {
  if (!IsInteractable()) return;
  ++presses_;
  if (navigation.mode != NavigationMode::None) Select();
}

// A press that came while not interactable was not counted, and disabling clears the count, yet
// the release still comes: hence the floor at 0.
void Selectable::OnPointerUp(const PointerEvent& /*pointer*/) { presses_ = std::max(0, presses_ - 1); }

}  // namespace engine
