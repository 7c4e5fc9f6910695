// Holds the one selection, and turns pointers and menu input into calls on listeners (ui/Listeners.h).
#pragma once

#include <functional>
#include <map>

#include "engine/ui/Selectable.h"

namespace engine {

/// What the player asks of a menu in one frame.
struct MenuInput {
  /// Held, y up; the event system repeats it.
  Vec2 move;
  /// Went down this frame.
  bool submit = false;
};

class EventSystem {
 public:
  static EventSystem& Current();
  EventSystem();

  /// Set by the game, which knows the actions; asked once a frame.
  std::function<MenuInput()> readMenuInput;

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
    Vec2 position, pressedAt;
    bool down = false;
    bool dragging = false;
    std::vector<Ref<Object>> hovered;
    Ref<Object> pressed, dragTarget;
  };

  void Update();
  void UpdatePointers();
  void UpdateMenuInput();
  static void Hover(PointerState& pointer, const Ref<Object>& target);
  static void Press(PointerState& pointer, const PointerEvent& event, const Ref<Object>& target);
  static void Drag(PointerState& pointer, const PointerEvent& event);
  static void Release(PointerState& pointer, const PointerEvent& event, const Ref<Object>& target);

  Ref<Object> selected_;
  std::map<int, PointerState> pointers_;
  std::optional<MoveDirection> heldDirection_;
  int framesToRepeat_ = 0;
};

}  // namespace engine
