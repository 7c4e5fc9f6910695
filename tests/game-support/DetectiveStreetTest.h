// The real managers and interface in a small street, under a director that only notes the events it hears, and a
// pair of hands that work it by keyboard, gamepad or touch.
#pragma once

#include "Game.h"
#include "engine/host/HeadlessHost.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "support/WorldTest.h"

namespace sorvane {

class DetectiveStreetTest : public WorldTest {
 protected:
  explicit DetectiveStreetTest(InputDevice inputDevice = InputDevice::Keyboard);

  /// Loads the street afresh from the savegame in slot 0.
  void EnterStreet();
  static std::vector<std::string>& HeardEvents();

  /// Presses the key or the button, or taps the object, whichever suits the device.
  void Use(Key key, GamepadButton button, std::string_view touchTarget);
  /// Brings the focus to the control by navigation, or scrolls it into view by dragging, and confirms it.
  void Choose(std::string_view control);
  void Move(MoveDirection direction);
  void Drag(Vec2 from, Vec2 by);
  void ToggleCell();

  /// The active object of that name or path.
  static Object& Shown(std::string_view path);
  static std::string TextOf(std::string_view path);
  /// Expects every text on the screen to fit its place. Saves the picture if $SORVANE_SHOTS names a folder.
  void Look(std::string_view name);

  const InputDevice device;
  HeadlessHost host{{1280, 720}};

 private:
  void NavigateTo(const Selectable& goal);
  void DragIntoView(const Object& control);
};

}  // namespace sorvane
