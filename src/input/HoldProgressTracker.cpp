/*
 * Turns presses into progress from 0 to 1. Both trackers disable themselves once started and are
 * enabled only during a hold, so OnUpdate runs just while there is something to measure. The first
 * counts frames and runs the completion itself; the second adds up time for the bar and leaves it
 * to the engine action to say when the hold is performed.
 */
#include "input/HoldProgressTracker.h"

#include "input/InputScopes.h"

namespace sorvane {
namespace {

constexpr int kHoldFrames = kFramesPerSecond;

}  // namespace

void HoldProgressTracker::OnStarted() {
  TrackedAction->ButtonDown.Subscribe(this, [this](const ActionEvent&) { Restart(true); });
  TrackedAction->ButtonUp.Subscribe(this, [this](const ActionEvent&) { Restart(false); });
  SetEnabled(false);
}

void HoldProgressTracker::Restart(bool holding) {
  heldFrames_ = 0;
  OnUpdateProgress(0);
  SetEnabled(holding);
}

void HoldProgressTracker::AddListener(const Tracked* owner, std::function<void()> onComplete,
                                      std::function<void(float)> onProgress) {
  // An owner that registers again moves to the end and so becomes the latest listener.
  std::erase_if(completions_, [&](const Completion& each) { return each.owner == owner; });
  completions_.push_back({owner, std::move(onComplete)});
  OnUpdateProgress.Subscribe(owner, std::move(onProgress));
}

void HoldProgressTracker::RemoveListener(const Tracked* owner) {
  OnUpdateProgress.Unsubscribe(owner);
  // Owners that have gone are dropped first, so that back() is the latest living listener when it
  // is compared below.
  std::erase_if(completions_, [](const Completion& each) { return !each.owner; });
  // Has to be found out before the owner's entry is erased.
  const bool holdWasItsOwn = !completions_.empty() && completions_.back().owner == owner;
  std::erase_if(completions_, [&](const Completion& each) { return each.owner == owner; });
  if (holdWasItsOwn) Restart(false);
}

void HoldProgressTracker::OnUpdate() {
  OnUpdateProgress(static_cast<float>(++heldFrames_) / kHoldFrames);
  if (heldFrames_ < kHoldFrames) return;
  // Stops the count, so a button that stays down completes once; the next hold needs a new press.
  SetEnabled(false);
  std::erase_if(completions_, [](const Completion& each) { return !each.owner; });
  if (completions_.empty()) return;
  // A copy, because the callback may add or remove listeners and so change completions_ while it
  // runs.
  const Completion latest = completions_.back();
  Guarded(*latest.owner, latest.run);
}

void HoldInteractionProgressTracker::OnCreated() {
  InputScopes::OnInputScopeChanged.Subscribe(this, [this](auto, std::optional<InputScope> next, bool) {
    // These two scopes only interrupt, so the tracker outlives them although its action may be off
    // meanwhile.
    if (next == InputScope::Pause || next == InputScope::Disabled) return;
    if (TrackedAction && !TrackedAction->IsEnabled()) DestroyComponent();
  });
}

void HoldInteractionProgressTracker::OnStarted() {
  TrackedAction->OnDown.Subscribe(this, [this](const ActionEvent&) {
    elapsedTime = 0;
    // An action without a hold time never enables the tracker, so OnUpdate does not divide by
    // zero.
    if (TrackedAction->definition.holdSeconds > 0) Report(0, true);
  });
  TrackedAction->OnCanceled.Subscribe(this, [this](const ActionEvent&) { Report(0, false); });
  TrackedAction->OnPerformed.Subscribe(this, [this](const ActionEvent&) { Report(1, false); });
  SetEnabled(false);
}

void HoldInteractionProgressTracker::Report(float progress, bool holding) {
  OnUpdateProgress(progress);
  SetEnabled(holding);
}

void HoldInteractionProgressTracker::OnUpdate() {
  elapsedTime += Time::UnscaledDelta();
  const float requiredTime = TrackedAction->definition.holdSeconds;
  // Stays below 1; the full bar is reported by OnPerformed alone.
  if (requiredTime > elapsedTime) OnUpdateProgress(elapsedTime / requiredTime);
}

}  // namespace sorvane
