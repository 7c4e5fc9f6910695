/*
 * Reveals a text character by character while running the instructions embedded in it. Loquexer
 * keeps one worker per text component and passes presses of the say button on to them. A worker
 * compiles the text, hides it and starts a routine, which performs each instruction when the
 * reveal reaches its position. Instructions act through the worker's settings, which the routine
 * reads again for every character.
 */
#include "localization/Loquexer.h"

#include "engine/ui/Text.h"
#include "input/GameInput.h"
#include "localization/CompileText.h"
#include "localization/LocalizationManager.h"
#include "scenes/SceneEventDispatcher.h"

namespace sorvane {

void LoquexerSettings::StartSceneEvent(const std::string& sceneEventId) { DispatchSceneEvent(sceneEventId); }

LoquexerWorker::LoquexerWorker(Ref<Loquexer> parent, Ref<Text> output, LoquexerSettings settings)
    : parent_(std::move(parent)), output_(std::move(output)), settings_(std::move(settings)) {}

void LoquexerWorker::DisplayText(std::string_view text, WritingDirection writingDirection, bool adjustTextAlignment) {
  // The old routine must end first, since both would write to the same component and settings.
  workerRoutine_.Stop();
  skipReveal_ = stopped_ = false;
  awaitedStep_ = {};

  const Ref<LocalizationManager> localization = Find<LocalizationManager>();
  auto [displayText, instructions] = CompileText(text).value_or(loquex::CompiledText{});
  output_->font = localization->NeutralFont();
  output_->text = fmt::format(R"(<font="{}">{}</font>)", localization->CurrentFont().Name(), displayText);
  output_->visibleCharacters = 0;
  output_->rightToLeft = writingDirection == WritingDirection::rtl;
  if (adjustTextAlignment) output_->align = output_->rightToLeft ? TextAlign::Right : TextAlign::Left;

  workerRoutine_ = parent_->StartRoutine(ReadItOutLoud(shared_from_this(), std::move(instructions)));
  // A scene event at the text's beginning may have stopped the reveal before there was a handle to stop.
  if (stopped_) workerRoutine_.Stop();
}

While LoquexerWorker::WaitUntilDone() const {
  // The condition holds a shared pointer, so it stays valid if the worker is released during the
  // wait.
  return While([self = shared_from_this()] { return self->IsWorking(); });
}

// If the player has turned gradual reveal off, this is true even for workers that can't be
// skipped.
bool LoquexerWorker::SkipReveal() const { return skipReveal_ || !CurrentDialogSettings().revealDialogTextOverTime; }

void LoquexerWorker::Stop() {
  // The flag is needed besides the handle: an instruction may call Stop while the routine is
  // running, and the routine checks the flag after each instruction.
  stopped_ = true;
  awaitedStep_ = {};
  workerRoutine_.Stop();
}

void LoquexerWorker::Release() {
  if (parent_) parent_->ReleaseWorker(output_);
}

Routine LoquexerWorker::ReadItOutLoud([[maybe_unused]] std::shared_ptr<LoquexerWorker> self,
                                      loquex::Instructions instructions) {
  const int charCount = output_->CharacterCount();
  auto next = instructions.begin();
  loquex::Instructions active;
  const auto closeScopesEndingBy = [&](int position) {
    std::erase_if(active, [&](const auto& instruction) {
      // The end index is exclusive. Only instructions that have one enter the active list, which
      // makes the dereference valid.
      const bool over = *instruction->FirstIndexAfterScopeInDisplayText <= position;
      if (over) instruction->Undo(settings_);
      return over;
    });
  };

  float lag = 0;
  // Runs one step past the last character, so that instructions at the end, or in an empty text,
  // are performed too.
  for (int visible = 0; visible <= charCount && output_; ++visible) {
    // What stands after the last character runs with it.
    while (next != instructions.end() && ((*next)->FirstIndexOfScopeInDisplayText <= visible || visible == charCount)) {
      const auto instruction = *next++;
      co_await Perform(instruction);
      // Performing may take many frames, during which the worker can be stopped or the component
      // destroyed.
      if (stopped_ || !output_) co_return;
      if (instruction->FirstIndexAfterScopeInDisplayText) active.push_back(instruction);
      closeScopesEndingBy(visible);
    }
    closeScopesEndingBy(visible + 1);
    output_->visibleCharacters = visible + 1;

    // A wait costs a whole frame. What it costs too much adds up until it pays for a character without one.
    const float interval = 1 / settings_.RevealSpeed;
    // With 100 characters a second and frames of 0.025 s, the first character waits and leaves a
    // lag of 0.015; the second spends 0.01 of it and appears without a wait.
    if (lag > interval) {
      lag -= interval;
    } else {
      lag += Time::Delta() - interval;
      if (!settings_.InstantReveal && !SkipReveal()) co_await Seconds(interval);
    }
  }
}

Routine LoquexerWorker::Perform(std::shared_ptr<const loquex::LqInstruction> instruction) {
  instruction->Redo(settings_);
  if (settings_.WaitForSceneEventId) {
    // Recorded before the wait, so that AwaitedStep can tell others what is holding the text up.
    awaitedStep_ = SceneEventDispatcher::RecordedRun(*settings_.WaitForSceneEventId);
    co_await SceneEventDispatcher::WaitForSceneEventIfRunning(*settings_.WaitForSceneEventId);
    awaitedStep_ = {};
    // A skip requested before or during the step does not carry over to the text after it.
    skipReveal_ = false;
  }
  if (settings_.ExtraWaitTime > 0 && !SkipReveal()) {
    Seconds pause(settings_.ExtraWaitTime);
    // A skip during the pause ends it early.
    co_await Until([&] { return pause.IsOver() || SkipReveal(); });
    settings_.ExtraWaitTime = 0;
  }
}

void Loquexer::Describe(Type<Loquexer>& type) {
  type.Field("defaultRevealSpeed", &Loquexer::defaultRevealSpeed);
  type.Field("defaultSkippableReveal", &Loquexer::defaultSkippableReveal);
}

void Loquexer::OnEnabled() {
  GameInput::sayButton.ButtonDown.Subscribe(this, [this](const ActionEvent&) {
    for (const auto& [output, worker] : workers_) worker->SetSkipReveal();
  });
}

void Loquexer::OnDisabled() { GameInput::sayButton.ButtonDown.Unsubscribe(this); }

std::shared_ptr<LoquexerWorker> Loquexer::HireWorker(Ref<Text> output, bool skippableReveal) {
  LoquexerSettings settings;
  settings.RevealSpeed = defaultRevealSpeed;
  settings.SkippableReveal = skippableReveal;
  // Drops the component's earlier entry first, so that the button reaches only the new worker.
  ReleaseWorker(output);
  return workers_.emplace_back(output, std::make_shared<LoquexerWorker>(this, output, settings)).second;
}

void Loquexer::ReleaseWorker(const Ref<Text>& output) {
  // Also clears out entries whose text component no longer exists.
  std::erase_if(workers_, [&](const auto& entry) { return !entry.first || entry.first == output; });
}

}  // namespace sorvane
