// The base of what an extra can be busy with: one routine that decides where it goes.
#pragma once

#include "Game.h"

namespace sorvane {

class ExtraController;
struct LevelSpecs;

class ExtraBehaviour : public Component {
 public:
  /// Begins afresh, within the call.
  void Enable();
  /// Ends the routine and stops the extra where it is.
  void Disable();
  bool IsRunning() const { return routine.IsRunning(); }

 protected:
  void OnCreated() override;
  virtual Routine RunBehaviour() = 0;

  /// The extra's floor, as the scene's spawner has it at this time of day.
  const LevelSpecs& Floor() const;
  void MaybeTurnAround();

  Ref<ExtraController> controller;

 private:
  RoutineHandle routine;
};

}  // namespace sorvane
