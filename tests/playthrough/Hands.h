// Turns what the automatic player means to do into the events of one kind of device. Nothing else touches the game.
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "playthrough/Session.h"

namespace sorvane::playthrough {

enum class Control { Interact, Say, Cell, Investigate, Highlight, NumberPad, NextTarget, Pause };

class Hands {
 public:
  static constexpr int kPad = 0;

  Hands(Session& session, InputDevice device) : session_(session), device_(device) {}

  InputDevice Device() const { return device_; }
  /// After a launch: takes the device up.
  void PickUp();

  /// Holds a direction, each axis -1, 0 or 1, until told otherwise. Runs no frame.
  void Steer(Vec2i direction, bool run = false);
  /// The rest run the frames that they take.
  void Press(Control control, int heldFrames = 2);
  /// On the keyboard, a key that no control stands for, such as a digit.
  void Press(Key key);
  /// One step in a menu.
  void Nudge(MoveDirection direction);
  /// Taps the control, or takes the selection there and confirms. False if there is no way to it just now.
  bool Activate(const Ref<Selectable>& target);
  void Tap(Vec2 screenPosition, int heldFrames = 2);
  /// Scrolls it into view first. False if it is not on top.
  bool Tap(const Object& object);

 private:
  void SteerByTouch(Vec2i direction, bool run);
  void Drag(Vec2 from, Vec2 to);

  Session& session_;
  InputDevice device_;
  Vec2i direction_{0, 0};
  bool running_ = false;
  int framesSinceSprintTap_ = 0;
};

}  // namespace sorvane::playthrough
