// Works the devices of the current world. Whatever changes a control runs the frame in which the change is seen.
#pragma once

#include "engine/core/Object.h"
#include "engine/input/InputEvent.h"

namespace engine::TestInput {

void Hold(Key key);
void Release(Key key);
/// Down in one frame and up in the next.
void Press(Key key);
void Type(std::string text);

/// These plug the gamepad in if it is not.
void Hold(GamepadButton button);
void Release(GamepadButton button);
void Press(GamepadButton button);
void Tilt(GamepadAxis axis, float value);
void PlugGamepad(GamepadFamily family = GamepadFamily::Xbox);
void UnplugGamepad();

/// Positions are pixels of the screen.
void FingerDown(Vec2 position, int finger = 0);
void FingerMove(Vec2 position, int finger = 0);
void FingerUp(int finger = 0);
void Tap(Vec2 position, int finger = 0);
void Click(Vec2 position);
/// The middle of what can be seen of an object on a canvas.
Vec2 CentreOf(const Object& object);

}  // namespace engine::TestInput
