/*
 * Translates SDL's numeric codes through constant tables into the engine's own enums and posts the
 * results to the current world's Input, which queues them until its next poll. Translate is handed
 * one SDL event at a time and drops codes that the tables do not hold. Positions leave here in
 * pixels with y pointing up, whereas SDL counts from the top. Connect opens a gamepad and files it
 * in gamepads_ under its instance id, the same id that later button, axis and removal events carry
 * and that Rumble looks up.
 */
#include "engine/host/SdlInput.h"

#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

/// So many scancodes in a row stand for so many keys in a row.
struct KeyRun {
  SDL_Scancode first;
  Key key;
  int length = 1;
};

// clang-format off
constexpr KeyRun kKeys[] = {
    {SDL_SCANCODE_A, Key::A, 26}, {SDL_SCANCODE_F1, Key::F1, 12},
    {SDL_SCANCODE_0, Key::Digit0}, {SDL_SCANCODE_1, Key::Digit1, 9},
    {SDL_SCANCODE_KP_0, Key::Digit0}, {SDL_SCANCODE_KP_1, Key::Digit1, 9},
    {SDL_SCANCODE_LEFT, Key::Left}, {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up}, {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_RETURN, Key::Enter}, {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_SPACE, Key::Space}, {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace}, {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home}, {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp}, {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_LSHIFT, Key::Shift}, {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_LCTRL, Key::Control}, {SDL_SCANCODE_RCTRL, Key::Control},
    {SDL_SCANCODE_LALT, Key::Alt}, {SDL_SCANCODE_RALT, Key::Alt},
    {SDL_SCANCODE_GRAVE, Key::Backquote}, {SDL_SCANCODE_MINUS, Key::Minus}, {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_COMMA, Key::Comma}, {SDL_SCANCODE_PERIOD, Key::Period},
};

// A button that is missing here posts nothing, since Translate skips whatever LookUp does not
// find.
constexpr std::pair<int, GamepadButton> kGamepadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, GamepadButton::South}, {SDL_CONTROLLER_BUTTON_B, GamepadButton::East},
    {SDL_CONTROLLER_BUTTON_X, GamepadButton::West}, {SDL_CONTROLLER_BUTTON_Y, GamepadButton::North},
    {SDL_CONTROLLER_BUTTON_BACK, GamepadButton::Select}, {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, GamepadButton::LeftStick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, GamepadButton::RightStick},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadButton::Up}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadButton::Down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadButton::Left}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamepadButton::Right},
};

constexpr std::pair<int, GamepadAxis> kGamepadAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, GamepadAxis::LeftX}, {SDL_CONTROLLER_AXIS_LEFTY, GamepadAxis::LeftY},
    {SDL_CONTROLLER_AXIS_RIGHTX, GamepadAxis::RightX}, {SDL_CONTROLLER_AXIS_RIGHTY, GamepadAxis::RightY},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, GamepadAxis::LeftTrigger},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, GamepadAxis::RightTrigger},
};

constexpr std::pair<int, MouseButton> kMouseButtons[] = {
    {SDL_BUTTON_LEFT, MouseButton::Left}, {SDL_BUTTON_RIGHT, MouseButton::Right},
    {SDL_BUTTON_MIDDLE, MouseButton::Middle},
};

// Families that are missing here count as Xbox: Connect falls back on it.
constexpr std::pair<int, GamepadFamily> kFamilies[] = {
    {SDL_CONTROLLER_TYPE_PS3, GamepadFamily::PlayStation}, {SDL_CONTROLLER_TYPE_PS4, GamepadFamily::PlayStation},
    {SDL_CONTROLLER_TYPE_PS5, GamepadFamily::PlayStation},
    {SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO, GamepadFamily::Switch},
    {SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR, GamepadFamily::Switch},
};

// Must hold each finger event that Translate passes on, because the result is dereferenced there
// without a check.
constexpr std::pair<int, TouchEvent::Kind> kTouchKinds[] = {
    {SDL_FINGERDOWN, TouchEvent::Kind::Down}, {SDL_FINGERMOTION, TouchEvent::Kind::Move},
    {SDL_FINGERUP, TouchEvent::Kind::Up},
};
// clang-format on

/// The longest that SDL lets a motor run on one command.
constexpr Uint32 kLongestRumbleMs = 0xffff;

// Searches from the front, so the first of two equal codes would win. Returns a copy of the value,
// or nothing for an unknown code.
template <class T, std::size_t N>
std::optional<T> LookUp(const std::pair<int, T> (&table)[N], int code) {
  const auto found = std::ranges::find(table, code, &std::pair<int, T>::first);
  return found == std::end(table) ? std::nullopt : std::optional(found->second);
}

// Adds the distance from the start of the run to the run's first key. SDL_SCANCODE_C lies 2 after
// SDL_SCANCODE_A and gives Key::A + 2; this holds only while the Key enumerators of a run follow
// one another as the scancodes do. The digit 0 has an entry of its own because SDL places it after
// 9.
std::optional<Key> KeyOf(SDL_Scancode code) {
  for (const auto& [first, key, length] : kKeys) {
    if (code >= first && code < first + length) return static_cast<Key>(static_cast<int>(key) + code - first);
  }
  return std::nullopt;
}

}  // namespace

void SdlInput::Translate(const SDL_Event& event, float pixelsPerPoint) {
  Input& input = Input::Current();
  const auto moveMouse = [&](int x, int y) {
    // The half moves the position to the middle of the point, and the subtraction turns y upwards.
    // With 2 pixels to a point and a screen 1080 pixels high, SDL's (0, 0) becomes (1, 1079).
    input.Post(MouseMoveEvent{{(x + 0.5f) * pixelsPerPoint, Screen::Height() - (y + 0.5f) * pixelsPerPoint}});
  };

  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // SDL repeats SDL_KEYDOWN while a key is held, and the repeats are posted too: Input marks
      // the key as typed again without counting a new press.
      if (const auto key = KeyOf(event.key.keysym.scancode)) input.Post(KeyEvent{*key, event.type == SDL_KEYDOWN});
      break;
    case SDL_TEXTINPUT: input.Post(TextEvent{event.text.text}); break;
    case SDL_MOUSEMOTION: moveMouse(event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (const auto button = LookUp(kMouseButtons, event.button.button)) {
        // The position goes first, so that Input has the pointer in place when the button changes.
        moveMouse(event.button.x, event.button.y);
        input.Post(MouseButtonEvent{*button, event.type == SDL_MOUSEBUTTONDOWN});
      }
      break;
    case SDL_MOUSEWHEEL: input.Post(MouseWheelEvent{event.wheel.preciseY}); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // SDL gives finger positions as fractions of the window, from the top left. On a screen of
      // 800 by 600, (0.25, 0.25) becomes (200, 450).
      input.Post(TouchEvent{*LookUp(kTouchKinds, event.type), event.tfinger.fingerId,
                            Vec2(event.tfinger.x, 1 - event.tfinger.y) * Vec2(Screen::Size())});
      break;
    // Here alone `which` is a device index; in the other gamepad events it is the instance id.
    case SDL_CONTROLLERDEVICEADDED: Connect(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED:
      // Erasing closes the gamepad through Closer. One that was never opened, or is gone already,
      // posts nothing.
      if (gamepads_.erase(event.cdevice.which)) input.Post(GamepadDisconnectedEvent{event.cdevice.which});
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const auto button = LookUp(kGamepadButtons, event.cbutton.button)) {
        input.Post(GamepadButtonEvent{event.cbutton.which, *button, event.type == SDL_CONTROLLERBUTTONDOWN});
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (const auto axis = LookUp(kGamepadAxes, event.caxis.axis)) {
        // The axis runs from -32768 to 32767, so the lowest value divided by the highest falls
        // just short of -1 and has to be cut off.
        const float value = std::max(-1.f, static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX);
        const bool pointsDown = axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY;
        // SDL's sticks grow downwards, the engine's upwards. Triggers and horizontal axes keep
        // their sign.
        input.Post(GamepadAxisEvent{event.caxis.which, *axis, pointsDown ? -value : value});
      }
      break;
    default: break;
  }
}

void SdlInput::Connect(int deviceIndex) {
  const int id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  // A gamepad that is announced twice is neither opened nor reported again.
  if (gamepads_.contains(id)) return;
  SDL_GameController* gamepad = SDL_GameControllerOpen(deviceIndex);
  if (!gamepad) return;
  // From here on the map owns the gamepad, and erasing the entry or destroying SdlInput closes it.
  gamepads_[id].reset(gamepad);
  const char* name = SDL_GameControllerName(gamepad);
  Input::Current().Post(GamepadConnectedEvent{
      id, name ? name : "", LookUp(kFamilies, SDL_GameControllerGetType(gamepad)).value_or(GamepadFamily::Xbox)});
}

// Speeds are cut to the range from 0 to 1 and spread over 16 bits: 0.5 * 65535 is truncated to
// 32767. An unknown id is ignored, as the gamepad may have been unplugged. A new command replaces
// the one before, so two zeros stop the motors.
void SdlInput::Rumble(int gamepadId, float low, float high) {
  const auto strength = [](float speed) { return static_cast<Uint16>(Clamp01(speed) * SDL_MAX_UINT16); };
  if (const auto found = gamepads_.find(gamepadId); found != gamepads_.end()) {
    SDL_GameControllerRumble(found->second.get(), strength(low), strength(high), kLongestRumbleMs);
  }
}

}  // namespace engine
