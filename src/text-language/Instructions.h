// The commands that leave no mark in the text but act when its reveal reaches them.
#pragma once

#include <algorithm>

#include "text-language/Command.h"

namespace loquex {

/// What an instruction acts on. The waits are requests, which the reveal carries out after Redo has returned.
class ILoquexInterpreter {
 public:
  virtual ~ILoquexInterpreter() = default;

  virtual void WaitFor(float seconds) = 0;
  virtual void StartSceneEvent(const std::string& sceneEventId) = 0;
  virtual void WaitForSceneEvent(const std::string& sceneEventId) = 0;

  bool InstantReveal = false;
  /// In characters a second.
  float RevealSpeed = 1;
};

class LqInstruction : public LoquexCommand {
 public:
  bool RequiresClosure() const override { return false; }
  virtual void Redo(ILoquexInterpreter& interpreter) const = 0;
  /// At the end of its scope.
  virtual void Undo(ILoquexInterpreter& /*interpreter*/) const {}
  std::string ToString() const final;

  /// How many characters the player sees before the instruction and, if there is one, its closure: not bytes, and no
  /// tags, but an icon is one.
  int FirstIndexOfScopeInDisplayText = 0;
  std::optional<int> FirstIndexAfterScopeInDisplayText;

  int LengthOfScopeInDisplayText() const {
    return std::max(0, FirstIndexAfterScopeInDisplayText.value_or(0) - FirstIndexOfScopeInDisplayText);
  }

 protected:
  using LoquexCommand::LoquexCommand;
};

using Instructions = std::vector<std::shared_ptr<const LqInstruction>>;

class LqiInstant final : public LqInstruction {
 public:
  explicit LqiInstant(Arguments arguments) : LqInstruction(arguments, 0, 0) {}
  bool RequiresClosure() const override { return true; }
  void Redo(ILoquexInterpreter& interpreter) const override { interpreter.InstantReveal = true; }
  void Undo(ILoquexInterpreter& interpreter) const override { interpreter.InstantReveal = false; }

 private:
  std::string_view ClassName() const override { return "LqiInstant"; }
};

class LqiSpeed final : public LqInstruction {
 public:
  /// A factor that is not positive would halt the reveal for good, and counts as malformed.
  explicit LqiSpeed(Arguments arguments);
  bool RequiresClosure() const override { return true; }
  void Redo(ILoquexInterpreter& interpreter) const override { interpreter.RevealSpeed *= speedFactor; }
  void Undo(ILoquexInterpreter& interpreter) const override { interpreter.RevealSpeed /= speedFactor; }

  const float speedFactor;

 private:
  std::string_view ClassName() const override { return "LqiSpeed"; }
  bool Equals(const LoquexCommand& other) const override {
    return speedFactor == static_cast<const LqiSpeed&>(other).speedFactor;
  }
};

class LqiPause final : public LqInstruction {
 public:
  explicit LqiPause(Arguments arguments)
      : LqInstruction(arguments, 1, 1), durationInSeconds(RequireFloat(arguments, 0)) {}
  void Redo(ILoquexInterpreter& interpreter) const override { interpreter.WaitFor(durationInSeconds); }

  const float durationInSeconds;

 private:
  std::string_view ClassName() const override { return "LqiPause"; }
  bool Equals(const LoquexCommand& other) const override {
    return durationInSeconds == static_cast<const LqiPause&>(other).durationInSeconds;
  }
};

/// The base of the three instructions that name a scene event.
class LqiSceneEvent : public LqInstruction {
 public:
  explicit LqiSceneEvent(Arguments arguments) : LqInstruction(arguments, 1, 1), sceneEventId(arguments[0]) {}

  const std::string sceneEventId;

 private:
  bool Equals(const LoquexCommand& other) const override {
    return sceneEventId == static_cast<const LqiSceneEvent&>(other).sceneEventId;
  }
};

class LqiTriggerSceneEvent final : public LqiSceneEvent {
 public:
  using LqiSceneEvent::LqiSceneEvent;
  void Redo(ILoquexInterpreter& interpreter) const override { interpreter.StartSceneEvent(sceneEventId); }

 private:
  std::string_view ClassName() const override { return "LqiTriggerSceneEvent"; }
};

class LqiAwaitSceneEvent final : public LqiSceneEvent {
 public:
  using LqiSceneEvent::LqiSceneEvent;
  void Redo(ILoquexInterpreter& interpreter) const override { interpreter.WaitForSceneEvent(sceneEventId); }

 private:
  std::string_view ClassName() const override { return "LqiAwaitSceneEvent"; }
};

class LqiTriggerAndAwaitSceneEvent final : public LqiSceneEvent {
 public:
  using LqiSceneEvent::LqiSceneEvent;
  void Redo(ILoquexInterpreter& interpreter) const override {
    interpreter.StartSceneEvent(sceneEventId);
    interpreter.WaitForSceneEvent(sceneEventId);
  }

 private:
  std::string_view ClassName() const override { return "LqiTriggerAndAwaitSceneEvent"; }
};

}  // namespace loquex
