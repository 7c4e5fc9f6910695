#include "ui/HoldToDismiss.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "input/GameInput.h"

namespace sorvane {
namespace {

/// Even a tap too short for a frame of the hold shows this much of the ring: it goes on filling from where the key
/// left it, at twice the pace of a hold, so that the tap is seen to start what a hold would finish.
constexpr float kTapShows = 0.5f;
constexpr float kRisePerSecond = 2;
constexpr float kFallSeconds = 0.5f;
/// How much larger the button springs at a tap, before it settles back.
constexpr float kSwell = 0.3f;
/// The ring's own amber.
constexpr Color kLitWords{1.f, 0.81f, 0.42f};

Routine NextFrameDo(std::function<void()> deed) {
  co_await NextFrame();
  deed();
}

}  // namespace

void HoldToDismiss::Begin(Component& owner, const Ref<Button>& closer, Ref<Image> fill, std::function<void()> dismiss) {
  End();
  fillImage = std::move(fill);
  fillImage->fillAmount = 0;
  button = closer->object;
  words = closer->object.GetInChildren<Text>(Search::IncludeInactive);
  if (words) wordsColor = words->color;
  tapSound = closer->object.GetInChildren<AudioSource>(Search::IncludeInactive);
  GameInput::AddProgressListener(
      GameInput::confirmButton, &listener.emplace(),
      [this, &owner, dismiss = std::move(dismiss)] {
        Log::Info("confirm");
        pending = owner.StartRoutine(NextFrameDo(dismiss));
      },
      [this](float progress) {
        if (progress > 0) {
          StopFallingBack();
          reached = std::max(reached, progress);
        }
        if (!fallingBack.IsRunning()) fillImage->fillAmount = progress;
      });
  GameInput::confirmButton.ButtonDown.Subscribe(&*listener, [this](const ActionEvent&) {
    pressed = true;
    reached = 0;
  });
  GameInput::confirmButton.ButtonUp.Subscribe(&*listener, [this, &owner](const ActionEvent&) {
    if (!std::exchange(pressed, false) || pending.IsRunning()) return;
    StopFallingBack();
    if (tapSound) tapSound->Play();
    fallingBack = owner.StartRoutine(FallBack(reached));
  });
}

void HoldToDismiss::End() {
  if (!listener) return;
  GameInput::RemoveProgressListener(GameInput::confirmButton, &*listener);
  // The button's own events end with the listener.
  listener.reset();
  std::exchange(pending, {}).Stop();
  StopFallingBack();
  fillImage->fillAmount = 0;
  pressed = false;
}

Routine HoldToDismiss::FallBack(float reached) {
  // Unscaled, as the hold is: a card may be up while the game's time stands still.
  const float from = std::max(reached, kTapShows);
  for (float fill = reached; fill < from; fill += Time::UnscaledDelta() * kRisePerSecond) {
    Answer(fill, 1);
    co_await NextFrame();
  }
  for (float left = 1; left > 0; left -= Time::UnscaledDelta() / kFallSeconds) {
    Answer(from * left, left);
    co_await NextFrame();
  }
  Answer(0, 0);
}

void HoldToDismiss::Answer(float fill, float strength) {
  fillImage->fillAmount = fill;
  if (words) words->color = Lerp(wordsColor, kLitWords, strength);
  if (button) button->SetLocalScale(Vec2(1 + kSwell * strength * strength));
}

void HoldToDismiss::StopFallingBack() {
  if (!fallingBack.IsRunning()) return;
  std::exchange(fallingBack, {}).Stop();
  if (words) words->color = wordsColor;
  if (button) button->SetLocalScale(Vec2(1));
}

}  // namespace sorvane
