/*
 * Maps the engine's last input device, and for gamepads the family, to the device kinds that
 * prompts distinguish, and each kind to its id suffix.
 */
#include "localization/InputDeviceType.h"

#include "Game.h"
#include "engine/input/Input.h"

namespace sorvane::InputDeviceTypes {

using enum InputDeviceType;

InputDeviceType Current() {
  const Input& input = Input::Current();
  if (input.LastDevice() == InputDevice::Touch) return Mobile;
  const Gamepad* gamepad = input.CurrentGamepad();
  // Without a connected gamepad there is no family to read, so the answer falls back to keyboard
  // and mouse. This check also guards the dereference below.
  if (input.LastDevice() == InputDevice::Keyboard || !gamepad) return KeyboardMouse;
  switch (gamepad->family) {
    case GamepadFamily::PlayStation: return GamepadPs;
    case GamepadFamily::Switch: return GamepadSwitch;
    default: return GamepadXbox;
  }
}

bool IsGamepad(InputDeviceType device) {
  return device == GamepadXbox || device == GamepadPs || device == GamepadSwitch;
}

std::string PromptStrRefIdSuffix(InputDeviceType device) {
  const std::string delimiter(1, PromptDelimiter);
  switch (device) {
    case KeyboardMouse: return delimiter + "km";
    case GamepadPs: return delimiter + "ps";
    case GamepadSwitch: return delimiter + "sw";
    case Mobile: return delimiter + "mb";
    // GamepadXbox lands here.
    default: return delimiter + "xb";
  }
}

}  // namespace sorvane::InputDeviceTypes
