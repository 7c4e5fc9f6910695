// The typewriter. Hire a worker for a text component, give it a text, wait until it is done, and release it.
#pragma once

#include "localization/XmlLocalization.h"
#include "text-language/Instructions.h"
#include "utility/AwaitableRoutine.h"
#include "utility/Singletons.h"

namespace engine {
class Text;
}

namespace sorvane {

class Loquexer;

/// What the instructions of a text act on. Nothing resets it between the texts of one worker.
struct LoquexerSettings final : loquex::ILoquexInterpreter {
  void WaitFor(float seconds) override { ExtraWaitTime = seconds; }
  void StartSceneEvent(const std::string& sceneEventId) override;
  void WaitForSceneEvent(const std::string& sceneEventId) override { WaitForSceneEventId = sceneEventId; }

  bool SkippableReveal = true;
  /// The pause that is pending, in seconds.
  float ExtraWaitTime = 0;
  std::optional<std::string> WaitForSceneEventId;
};

class LoquexerWorker : public std::enable_shared_from_this<LoquexerWorker> {
 public:
  LoquexerWorker(Ref<Loquexer> parent, Ref<Text> output, LoquexerSettings settings);

  /// Replaces a running reveal. A text that does not compile is logged and shows as empty.
  void DisplayText(std::string_view text, WritingDirection writingDirection, bool adjustTextAlignment);
  bool IsWorking() const { return workerRoutine_.IsRunning(); }
  While WaitUntilDone() const;

  /// Shows the rest at once, if this worker may be skipped. Waits for scene events still hold.
  void SetSkipReveal() { skipReveal_ |= settings_.SkippableReveal; }
  bool SkipReveal() const;
  /// The run of the story step that holds the reveal up at this moment; NoOp while none does.
  const AwaitableRoutine& AwaitedStep() const { return awaitedStep_; }
  /// Leaves the text as far as it has got.
  void Stop();
  /// The say button no longer reaches it; a running reveal goes on.
  void Release();

 private:
  /// `self` keeps a released worker alive.
  Routine ReadItOutLoud(std::shared_ptr<LoquexerWorker> self, loquex::Instructions instructions);
  Routine Perform(std::shared_ptr<const loquex::LqInstruction> instruction);

  Ref<Loquexer> parent_;
  Ref<Text> output_;
  LoquexerSettings settings_;
  RoutineHandle workerRoutine_;
  bool skipReveal_ = false;
  bool stopped_ = false;
  AwaitableRoutine awaitedStep_;
};

class Loquexer : public SceneSingleton<Loquexer> {
 public:
  static void Describe(Type<Loquexer>& type);

  std::shared_ptr<LoquexerWorker> HireWorker(Ref<Text> output) {
    return HireWorker(std::move(output), defaultSkippableReveal);
  }
  /// Takes the place of an earlier worker of that component, without stopping it.
  std::shared_ptr<LoquexerWorker> HireWorker(Ref<Text> output, bool skippableReveal);
  void ReleaseWorker(const Ref<Text>& output);

  /// In characters a second.
  float defaultRevealSpeed = 4;
  bool defaultSkippableReveal = true;

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  std::vector<std::pair<Ref<Text>, std::shared_ptr<LoquexerWorker>>> workers_;
};

}  // namespace sorvane
