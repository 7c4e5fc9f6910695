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

  /// How many characters (not bytes, and not the icons) precede the instruction and, if there is one, its closure.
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
};

class LqiSpeed final : public LqInstruction {
 public:
  /// A factor that is not positive would halt the reveal for good, and counts as malformed.
  explicit LqiSpeed(Arguments arguments);
  bool RequiresClosure() const override { return true; }
  void Redo(ILoquexInterpreter& interpreter) const override { interpreter.RevealSpeed *= speedFactor; }
  void Undo(ILoquexInterpreter& interpreter) const override { interpreter.RevealSpeed /= speedFactor; }

  const float speedFactor;
};

class LqiPause final : public LqInstruction {
 public:
  explicit LqiPause(Arguments arguments)
      : LqInstruction(arguments, 1, 1), durationInSeconds(RequireFloat(arguments, 0)) {}
  void Redo(ILoquexInterpreter& interpreter) const override { interpreter.WaitFor(durationInSeconds); }

  const float durationInSeconds;
};

/// The base of the three instructions that name a scene event.
class LqiSceneEvent : public LqInstruction {
 public:
  explicit LqiSceneEvent(Arguments arguments) : LqInstruction(arguments, 1, 1), sceneEventId(arguments[0]) {}

  const std::string sceneEventId;
};

class LqiTriggerSceneEvent final : public LqiSceneEvent {
 public:
  using LqiSceneEvent::LqiSceneEvent;
  void Redo(ILoquexInterpreter& interpreter) const override { interpreter.StartSceneEvent(sceneEventId); }
};

class LqiAwaitSceneEvent final : public LqiSceneEvent {
 public:
  using LqiSceneEvent::LqiSceneEvent;
  void Redo(ILoquexInterpreter& interpreter) const override { interpreter.WaitForSceneEvent(sceneEventId); }
};

class LqiTriggerAndAwaitSceneEvent final : public LqiSceneEvent {
 public:
  using LqiSceneEvent::LqiSceneEvent;
  void Redo(ILoquexInterpreter& interpreter) const override {
    interpreter.StartSceneEvent(sceneEventId);
    interpreter.WaitForSceneEvent(sceneEventId);
  }
};

}  // namespace loquex
