// Actions give the devices' controls a meaning. Each belongs to named maps and works while one of them is on.
// A map that goes off releases its actions in the next frame; one that goes on never turns a held key into a press,
// though the key's value is delivered, so that a walk goes on after a cutscene.
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/input/Input.h"

namespace engine {

/// The touch screen as one large button.
struct AnyFinger {
  bool operator==(const AnyFinger&) const = default;
};

using Control = std::variant<Key, MouseButton, GamepadButton, GamepadAxis, AnyFinger>;

struct Binding {
  Control control;
  /// What the control's value is multiplied by: -1 for the left or lower half of an axis.
  float scale = 1;
  /// Asked when the control goes down. If it answers false, that press does not reach this action.
  bool (*condition)() = nullptr;
};

struct ActionDefinition {
  int id = 0;
  std::string name;
  std::vector<std::string> maps;
  std::vector<Binding> bindings;
  /// Above 0, the action is performed only once it has been held that long, in unscaled time.
  float holdSeconds = 0;
};

struct ActionEvent {
  int actionId = -1;
  std::string_view actionName;
  float value = 0;
  InputDevice device = InputDevice::Keyboard;
  /// Whether the mouse or a finger on the scene did it, rather than a key or an on-screen control.
  bool fromPointer = false;
};

class Action : public Tracked {
 public:
  explicit Action(ActionDefinition described);

  const ActionDefinition definition;

  /// Whether one of its maps is on.
  bool IsEnabled() const { return mapsOn_ > 0; }
  /// From -1 to 1.
  float Value() const { return IsEnabled() ? value_ : 0; }
  bool IsHeld() const { return held_ && IsEnabled(); }
  bool WentDown() const { return wentDown_ && IsEnabled(); }
  bool WentUp() const { return wentUp_; }
  /// Whether that device gives it its present value.
  bool IsFedBy(InputDevice device) const { return Value() != 0 && device_ == device; }

  /// The value that an on-screen control gives it from the next frame on.
  void SetOnScreenValue(float value) { onScreen_ = value; }

  Event<const ActionEvent&> OnDown;
  Event<const ActionEvent&> OnUp;
  /// In every frame in which the value is not 0, and once more when it returns to 0.
  Event<const ActionEvent&> OnAxis;
  /// With OnDown or, for a hold, when its time is up.
  Event<const ActionEvent&> OnPerformed;
  /// A hold was let go too early.
  Event<const ActionEvent&> OnCanceled;

 private:
  friend class Actions;

  struct SourceState {
    bool deflected = false;
    bool pressing = false;
  };

  void Sample(const Input& input);
  void Raise();

  /// One for each binding, then one for the on-screen control.
  std::vector<SourceState> sources_;
  int mapsOn_ = 0;
  float onScreen_ = 0;
  float value_ = 0;
  float previousValue_ = 0;
  int heldFrames_ = 0;
  bool held_ = false;
  bool wentDown_ = false;
  bool wentUp_ = false;
  bool performed_ = false;
  bool fromPointer_ = false;
  InputDevice device_ = InputDevice::Keyboard;
};

class Actions {
 public:
  static Actions& Current();
  Actions();

  /// Adds an action. An id that is there already keeps its first definition.
  Action& Define(ActionDefinition definition);
  /// Throws std::out_of_range for an unknown id.
  Action& Get(int id) { return actions_.at(id); }

  /// All maps begin off.
  void SetMapEnabled(std::string_view map, bool enabled);
  void DisableAllMaps();
  bool IsMapEnabled(std::string_view map) const { return enabledMaps_.contains(map); }

  /// The actions that steer the interface's selection; the game names them.
  Ref<Action> uiHorizontal, uiVertical, uiSubmit, uiCancel;
  /// Their state, which is at rest while they are unnamed.
  Vec2 Navigation() const { return {uiHorizontal ? uiHorizontal->Value() : 0, uiVertical ? uiVertical->Value() : 0}; }
  bool SubmitWentDown() const { return uiSubmit && uiSubmit->WentDown(); }
  bool CancelWentDown() const { return uiCancel && uiCancel->WentDown(); }

 private:
  void Poll();
  void CountMapsOn();

  Input& input_;
  std::map<int, Action> actions_;
  std::set<std::string, std::less<>> enabledMaps_;
};

}  // namespace engine
