// Measure how long a button is held, for confirmations with a bar that fills. Both count unscaled time.
#pragma once

#include "input/InputActionButton.h"

namespace sorvane {

/// Completes after one second. GameInput::AddProgressListener makes one for each button that needs it.
class HoldProgressTracker : public Component {
 public:
  Ref<InputActionButton> TrackedAction;
  Event<float> OnUpdateProgress;

  /// A hold completes for the latest listener alone; the one before it takes the next hold once that one has gone.
  void AddListener(const Tracked* owner, std::function<void()> onComplete, std::function<void(float)> onProgress);
  /// A hold in progress ends with the latest listener, for it was meant for what that listener stood for; it goes on
  /// when an older listener goes.
  void RemoveListener(const Tracked* owner);

 private:
  struct Completion {
    Ref<const Tracked> owner;
    std::function<void()> run;
  };

  void OnStarted() override;
  void OnUpdate() override;
  void Restart(bool holding);

  int heldFrames_ = 0;
  /// Oldest first.
  std::vector<Completion> completions_;
};

/// Follows an engine action that has a hold time of its own. Set TrackedAction before it starts.
class HoldInteractionProgressTracker : public Component {
 public:
  Ref<Action> TrackedAction;
  Event<float> OnUpdateProgress;

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnUpdate() override;
  void Report(float progress, bool holding);

  float elapsedTime = 0;
};

}  // namespace sorvane
