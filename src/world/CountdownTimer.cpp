/*
 * Counts down once a frame, while a separate routine redraws the text ten times a second until the
 * count stops.
 */
#include "world/CountdownTimer.h"

#include "engine/ui/Text.h"
#include "scenes/SceneEventDispatcher.h"
#include "utility/EngineUtils.h"

namespace sorvane {
namespace {

std::string MinutesAndSeconds(float time) {
  // The cap keeps rounding from showing sixty seconds: 119.7 gives 1:59, not 1:60.
  return fmt::format("{}:{:02}", static_cast<int>(time / 60), std::lround(std::min(std::fmod(time, 60.f), 59.f)));
}

}  // namespace

void CountdownTimer::startTimer(float from, bool showTimer) {
  stop = false;
  timeLeft = from;
  if (!showTimer) return;
  StopAllRoutines();
  StartRoutine(ShowTime());
}

void CountdownTimer::StartEventAtTime(std::string strEvent, float fTimeCode) {
  alarm = {std::move(strEvent), fTimeCode};
}

void CountdownTimer::OnUpdate() {
  if (stop || held) return;
  timeLeft -= Time::Delta();
  stop = timeLeft < 0;
  // Checked even in the frame that stops the count, so a mark of 0 still fires. The alarm is
  // emptied first, which lets a handler set the next one.
  if (alarm && timeLeft < alarm->fEventTime) DispatchSceneEvent(std::exchange(alarm, std::nullopt)->strEventID);
}

Routine CountdownTimer::ShowTime() {
  const auto timeIndication = Get<Text>();
  EngineUtils::CrossFadeAlphaFixed(*timeIndication, 1, 1, false);
  for (; !stop; co_await Seconds(0.1)) timeIndication->text = MinutesAndSeconds(timeLeft);
  EngineUtils::CrossFadeAlphaFixed(*timeIndication, 0, 5, false);
}

}  // namespace sorvane
