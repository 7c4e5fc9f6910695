// All the starters of a scene share one dialogue box. This is one starter's part in the sharing: whose dialogue has the
// box now, and the start of the starter's own that waits for its turn meanwhile.
#pragma once

#include "Game.h"

namespace sorvane {

class DialogStarter;

class DialogBoxTurn {
 public:
  explicit DialogBoxTurn(DialogStarter& own) : own_(own) {}

  /// The starter whose screen-space dialogue has the box now, if it is another one.
  Ref<DialogStarter> OtherHolder() const;
  /// For the own dialogue, which has begun.
  void Take();
  /// The own dialogue has ended.
  void GiveBack();

  /// Starts the own dialogue once the box is free, or once its holder passes it on to `asker`, the routine that asked
  /// for the start (empty if none did).
  void WaitForTurn(bool phoneCall, RoutineHandle asker);
  bool IsWaiting() const { return waiting_.IsRunning(); }
  void StopWaiting() const { waiting_.Stop(); }

 private:
  Routine WaitForTheBox(bool phoneCall, RoutineHandle asker);

  DialogStarter& own_;
  RoutineHandle waiting_;
};

}  // namespace sorvane
