// Holds the one selection, and turns pointers and menu input into calls on listeners (ui/Listeners.h).
#pragma once

#include <map>

#include "engine/ui/Selectable.h"

namespace engine {

struct Pointer;

class EventSystem {
 public:
  static EventSystem& Current();
  EventSystem();

  /// May be inactive.
  Ref<Object> Selected() const { return selected_; }
  /// Sends deselect, then select, before it returns; nothing if the object is selected already. Null clears.
  void Select(Ref<Object> object);
  /// The same, but an object that was selected already is told so again.
  void Reselect(Ref<Object> object);

  void Move(MoveDirection direction);
  void Submit();

  /// The topmost object that takes pointers at that pixel of the screen.
  static Ref<Object> ObjectAt(Vec2 position);

 private:
  struct PointerState {
    Vec2 pressedAt;
    bool dragging = false;
    std::vector<Ref<Object>> hovered;
    Ref<Object> pressed, dragTarget;
  };

  void UpdatePointers();
  static void UpdatePointer(PointerState& state, const Pointer& pointer);
  void UpdateNavigation();
  static void Hover(PointerState& pointer, const Ref<Object>& target);
  static void Press(PointerState& pointer, const PointerEvent& event, const Ref<Object>& target);
  static void Drag(PointerState& pointer, const PointerEvent& event);
  static void Release(PointerState& pointer, const PointerEvent& event, const Ref<Object>& target);

  Ref<Object> selected_;
  std::map<std::int64_t, PointerState> pointers_;
  std::optional<MoveDirection> heldDirection_;
  int framesToRepeat_ = 0;
};

}  // namespace engine
