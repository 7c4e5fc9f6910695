// Counts seconds down, on screen if asked, and fires a scene event when they drop below a mark.
#pragma once

#include "Game.h"

namespace sorvane {

class CountdownTimer : public Component {
 public:
  void startTimer(float from, bool showTimer);
  /// Takes the place of any event that has not fired yet.
  void StartEventAtTime(std::string strEvent, float fTimeCode);
  /// The display fades and stays away until the next start.
  void PauseTimer() { stop = true; }
  void ContinueTimer() { stop = false; }
  /// While held the count stands still, and stays on show.
  void Hold(bool held) { this->held = held; }

 private:
  struct Alarm {
    std::string strEventID;
    float fEventTime;
  };

  void OnUpdate() override;
  Routine ShowTime();

  float timeLeft = 0;
  bool stop = true;
  bool held = false;
  std::optional<Alarm> alarm;
};

}  // namespace sorvane
