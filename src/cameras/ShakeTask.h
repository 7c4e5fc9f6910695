// Jitters the camera about its rest position while the gamepad rumbles.
#pragma once

#include "Game.h"
#include "cameras/CameraTask.h"

namespace sorvane {

class ShakeTask final : public IInterpolatedParallelTask {
 public:
  /// The intensity is in world units. It rises over the first `onset` seconds and falls over the last `damping`.
  ShakeTask(float intensity, float duration, float onset, float damping)
      : intensity_(intensity), duration_(duration), onset_(onset), damping_(damping) {}

  /// Uniformly within that distance of the centre.
  static Vec2 RandomizePosition(Vec2 center, float distance);
  float CurrentIntensity(float elapsedTime) const;

  Routine TaskRoutine(CameraPivot& pivot) override;
  std::string ToString() const override { return "ShakeTask"; }
  void Interrupt() override;

 private:
  Routine MoveCameraTo(Vec2 position);

  float intensity_, duration_, onset_, damping_;
  Ref<Object> camera_;
  Vec2 origin_;
};

}  // namespace sorvane
