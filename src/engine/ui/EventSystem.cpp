/*
 * Turns the state of pointers and navigation keys into messages to components. Once per Interface
 * phase it updates the pointers, then the navigation, so a submit goes to whatever the pointers
 * have just left selected. For each pointer, ObjectAt finds the topmost object, and the nearest
 * listener at or above it takes the press, drag or wheel. What a pointer hovers, presses and drags
 * is kept in its own PointerState, from the press until the release or until the pointer
 * disappears. State is changed before listeners are told, because a listener may call back into
 * this class.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Find.h"
#include "engine/input/Actions.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

constexpr float kMoveThreshold = 0.5f;
constexpr int kFramesToFirstRepeat = 24, kFramesBetweenRepeats = 7;
/// In canvas units.
constexpr float kDragThreshold = 5;

// Reaches the active, enabled components of the object that implement the listener. A null object
// is skipped, so callers need not check.
template <class Listener, class... Parameters, class... Arguments>
void Send(const Ref<Object>& object, void (Listener::*message)(Parameters...), const Arguments&... arguments) {
  if (!object) return;
  for (Component* component : object->Components()) {
    auto* listener = dynamic_cast<Listener*>(component);
    if (listener && component->IsActiveAndEnabled()) Guarded(*component, [&] { (listener->*message)(arguments...); });
  }
}

template <class Listener>
bool Listens(const Object& object) {
  return std::ranges::any_of(object.Components(), [](Component* component) {
    return component->IsActiveAndEnabled() && dynamic_cast<Listener*>(component);
  });
}

// Tries the object itself first, then its parents; null if none listens.
template <class Listener>
Ref<Object> NearestListening(const Ref<Object>& from) {
  Object* object = from.Get();
  while (object && !Listens<Listener>(*object)) object = object->Parent();
  return object;
}

// An object without a graphic still stops pointers if it listens for them. Listening for the wheel
// alone does not count.
bool StopsPointers(const Object& object) {
  const auto graphic = object.Get<Graphic>();
  if (graphic && graphic->IsEnabled() && graphic->blocksPointer) return true;
  return Listens<PressListener>(object) || Listens<HoverListener>(object) || Listens<DragListener>(object);
}

// Children are tried last to first, as later ones are drawn on top, and any hit among them beats
// the parent. A frame that takes no pointers, or whose clip misses the position, rules out its
// whole branch.
const Object* TopmostAt(const Frame& frame, Vec2 position) {
  if (!frame.takesPointers || !frame.clip.Contains(position)) return nullptr;
  const auto children = frame.Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (const Object* found = TopmostAt(*child, position)) return found;
  }
  return frame.OnScreen().Contains(position) && StopsPointers(*frame.object) ? frame.object : nullptr;
}

std::optional<MoveDirection> DirectionOf(Vec2 move) {
  if (glm::length(move) < kMoveThreshold) return std::nullopt;
  // An exact diagonal counts as vertical: (0.6, 0.6) is Up.
  if (std::abs(move.x) > std::abs(move.y)) return move.x > 0 ? MoveDirection::Right : MoveDirection::Left;
  return move.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

}  // namespace

EventSystem& EventSystem::Current() { return PerWorld<EventSystem>(); }

EventSystem::EventSystem() {
  World::Current().OnPhase(Phase::Interface, [this] {
    UpdatePointers();
    UpdateNavigation();
  });
}

void EventSystem::Select(Ref<Object> object) {
  if (object == selected_) return;
  // The selection has already changed when OnDeselect arrives.
  Send(std::exchange(selected_, object), &SelectionListener::OnDeselect);
  // A listener may have moved the selection on.
  if (object == selected_) Send(object, &SelectionListener::OnSelect);
}

// Sends OnSelect again even if the object is already selected, where Select would do nothing.
void EventSystem::Reselect(Ref<Object> object) {
  if (object == selected_) return Send(object, &SelectionListener::OnSelect);
  Select(std::move(object));
}

void EventSystem::Move(MoveDirection direction) {
  const auto control = selected_ ? selected_->Get<Selectable>() : nullptr;
  if (control && control->IsActiveAndEnabled()) control->OnMove(direction);
}

// Sends through a copy, so that a listener which moves the selection does not change the reference
// in use.
void EventSystem::Submit() { Send(Ref(selected_), &SelectionListener::OnSubmit); }

Ref<Object> EventSystem::ObjectAt(Vec2 position) {
  auto canvases = FindAll<Canvas>();
  // Tested from the back, so the highest order wins; among equals, the one found last.
  std::ranges::stable_sort(canvases, {}, [](const auto& canvas) { return canvas->sortingOrder; });
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    if (!(*canvas)->IsEnabled()) continue;
    if (const Object* found = TopmostAt(*Frame::Of((*canvas)->object), position)) return const_cast<Object*>(found);
  }
  return {};
}

void EventSystem::UpdateNavigation() {
  const Actions& actions = Actions::Current();
  const auto direction = DirectionOf(actions.Navigation());
  // Letting go clears the held direction, so pressing the same one again counts as a turn.
  const bool turned = std::exchange(heldDirection_, direction) != direction;
  if (direction && (turned || --framesToRepeat_ <= 0)) {
    // A held direction moves at once, again 24 frames later, and then every 7 frames.
    framesToRepeat_ = turned ? kFramesToFirstRepeat : kFramesBetweenRepeats;
    Move(*direction);
  }
  if (actions.SubmitWentDown()) Submit();
}

void EventSystem::UpdatePointers() {
  const auto& pointers = Input::Current().Pointers();
  for (const Pointer& pointer : pointers) UpdatePointer(pointers_[pointer.id], pointer);

  const auto isGone = [&](const auto& entry) {
    return std::ranges::find(pointers, entry.first, &Pointer::id) == pointers.end();
  };
  for (auto& entry : pointers_) {
    if (!isGone(entry)) continue;
    // With no target this sends OnPointerUp, and OnEndDrag if a drag was on, but no click.
    Release(entry.second, {.id = entry.first}, nullptr);
    Hover(entry.second, nullptr);
  }
  // Erased after the loop, since Release and Hover still need the state.
  std::erase_if(pointers_, isGone);
}

void EventSystem::UpdatePointer(PointerState& state, const Pointer& pointer) {
  const float wheel = pointer.IsMouse() ? Input::Current().Wheel() : 0;
  const bool moved = pointer.delta != Vec2(0);
  // A mouse at rest must not take the selection from the keys when something opens under it.
  if (!moved && !pointer.wentDown && !pointer.wentUp && wheel == 0) return;

  const PointerEvent event{pointer.id, pointer.position, pointer.delta};
  const Ref<Object> target = ObjectAt(pointer.position);
  // During a drag the hovered objects stay as they were when it began.
  if (!state.dragging) Hover(state, target);
  // Going down comes before going up, so a tap within one frame still presses, releases and
  // clicks.
  if (pointer.wentDown) {
    Press(state, event, target);
  } else if (moved) {
    Drag(state, event);
  }
  if (pointer.wentUp) Release(state, event, target);
  if (wheel != 0) Send(NearestListening<WheelListener>(target), &WheelListener::OnWheel, wheel);
}

// Parents count as hovered too. Moving between two children of one panel therefore sends an exit
// and an enter to the children and nothing to the panel.
void EventSystem::Hover(PointerState& pointer, const Ref<Object>& target) {
  std::vector<Ref<Object>> now;
  for (Object* each = target.Get(); each; each = each->Parent()) now.emplace_back(each);
  const auto before = std::exchange(pointer.hovered, now);
  for (const auto& object : before) {
    if (std::ranges::find(now, object) == now.end()) Send(object, &HoverListener::OnPointerExit);
  }
  for (const auto& object : now) {
    if (std::ranges::find(before, object) == before.end()) Send(object, &HoverListener::OnPointerEnter);
  }
}

// The two targets may differ: a press on an entry in a list can go to the entry while the list
// waits for a drag.
void EventSystem::Press(PointerState& pointer, const PointerEvent& event, const Ref<Object>& target) {
  pointer.pressedAt = event.position;
  pointer.pressed = NearestListening<PressListener>(target);
  pointer.dragTarget = NearestListening<DragListener>(target);
  Send(pointer.pressed, &PressListener::OnPointerDown, event);
}

void EventSystem::Drag(PointerState& pointer, const PointerEvent& event) {
  if (!pointer.dragTarget) return;
  if (!pointer.dragging) {
    // The distance is in screen units: at a canvas scale of 2 the drag starts at 10.
    if (Distance(pointer.pressedAt, event.position) < kDragThreshold * CanvasScale()) return;
    pointer.dragging = true;
    // Dragging a list does not click the entry that it was taken by.
    if (pointer.pressed != pointer.dragTarget) {
      // Clearing the pressed object also keeps Release from clicking it. An object that takes both
      // press and drag stays pressed and can still be clicked.
      Send(std::exchange(pointer.pressed, nullptr), &PressListener::OnPointerUp, event);
    }
    // The first drag message follows at once, in the same update.
    Send(pointer.dragTarget, &DragListener::OnBeginDrag, event);
  }
  Send(pointer.dragTarget, &DragListener::OnDrag, event);
}

void EventSystem::Release(PointerState& pointer, const PointerEvent& event, const Ref<Object>& target) {
  const Ref<Object> pressed = std::exchange(pointer.pressed, nullptr);
  const Ref<Object> dragTarget = std::exchange(pointer.dragTarget, nullptr);
  Send(pressed, &PressListener::OnPointerUp, event);
  // Clicks only if the pointer comes up over the listener that it went down on. If both are null,
  // Send does nothing.
  if (pressed == NearestListening<PressListener>(target)) Send(pressed, &PressListener::OnPointerClick, event);
  if (std::exchange(pointer.dragging, false)) Send(dragTarget, &DragListener::OnEndDrag, event);
}

}  // namespace engine
