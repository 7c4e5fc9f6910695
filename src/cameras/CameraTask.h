// What the camera's workers run: a task is one move, run once.
#pragma once

#include "Game.h"

namespace sorvane {

class CameraPivot;

class ICameraTask : public Tracked {
 public:
  virtual Routine TaskRoutine(CameraPivot& pivot) = 0;
  virtual std::string ToString() const = 0;
  /// Whether it has started and not yet ended; never true of a task that is done at once.
  virtual bool InProgress() const { return inProgress_; }
  /// Its routine is being stopped: it gives back whatever it holds.
  virtual void Interrupt() { inProgress_ = false; }

 protected:
  bool inProgress_ = false;
};

/// An entry of a schedule.
class IScheduleCamTask : public ICameraTask {
 public:
  /// Whether it takes a while and ends by itself, so that "and afterwards" can wait for it.
  virtual bool IsInterpolated() const { return false; }
};

/// An effect that runs beside the schedule.
class IParallelCamTask : public ICameraTask {};

/// What a schedule's zooms and shakes are started as, so that they replace each other but no direct one.
class IInterpolatedParallelTask : public IParallelCamTask {};

}  // namespace sorvane
