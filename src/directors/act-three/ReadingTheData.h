// Dize reads the opened stick and sits down to ring the newspaper: on the roof of headquarters, or on the last train.
#pragma once

#include "directors/Staging.h"

namespace sorvane {

/// The second layer runs silent and in step until the call needs it.
inline void StartDataMusic(AudioManager& audio, const MxLibrary& mx) {
  audio.PlayWithIntro(Channel::Layer1, mx.ac_mx_scene3_theAssassinationIntro,
                      mx.ac_mx_scene3_theAssassinationLayer1Loop);
  audio.Play(Channel::Layer2, mx.ac_mx_scene3_theAssassinationLayer2Loop, 0.f);
}

/// Begins and ends with the communicator in his hand.
inline Routine ReadThenSitDown(Ref<PlayerController> dize, int seat) {
  co_await Seconds(40);
  co_await dize->PutAwayCell();
  co_await Seconds(0.5);
  co_await dize->WalkTo(seat);
  co_await Seconds(0.25);
  co_await dize->SitDownFront();
  co_await Seconds(0.25);
  co_await dize->TakeOutCell();
}

inline void CallReporter(AudioManager& audio) {
  Cast::Reporter()->StartPhoneCall(false);
  audio.FadeTo(Channel::Layer2, 1, 5);
}

}  // namespace sorvane
