// A jammed door that the story has two characters pull open, in three heaves.
#pragma once

#include "characters/SpriteAnimationBase.h"

namespace sorvane {

class BrokenDoor : public SpriteAnimationBase {
 public:
  void BePulled1() { SetExclusiveBool("pull1"); }
  void BePulled2() { SetExclusiveBool("pull2"); }
  AwaitableRoutine BePulled3() { return SetExclusiveBoolAndWaitForAnimation("pull3"); }
  void BeNoLongerPulled() { SetExclusiveBool("pullstop"); }

 private:
  void OnStarted() override { BeNoLongerPulled(); }
};

}  // namespace sorvane
