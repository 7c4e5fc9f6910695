// The kinds of device that prompts are worded for. A string may have a variant for each: "prompt.talk@km".
#pragma once

#include <string>

namespace sorvane {

enum class InputDeviceType { KeyboardMouse = 0, GamepadXbox = 2, GamepadPs = 3, GamepadSwitch = 4, Mobile = 5 };

namespace InputDeviceTypes {

inline constexpr char PromptDelimiter = '@';

/// The device of the player's last input.
InputDeviceType Current();
bool IsGamepad(InputDeviceType device);
/// With the delimiter.
std::string PromptStrRefIdSuffix(InputDeviceType device);

}  // namespace InputDeviceTypes
}  // namespace sorvane
