// The steps of a schedule that move the camera's pivot.
#pragma once

#include "Game.h"
#include "cameras/CameraTask.h"
#include "cameras/PpcRestrictor.h"
#include "cameras/TaskPace.h"

namespace sorvane {

class SkipPosTask final : public IScheduleCamTask {
 public:
  explicit SkipPosTask(Vec2 targetPosition) : position_(targetPosition) {}
  /// Goes to where the object is when the step runs or, if it is gone by then, to where it was at this call.
  explicit SkipPosTask(Ref<Object> target) : position_(target->Position()), target_(target) {}

  Routine TaskRoutine(CameraPivot& pivot) override;
  std::string ToString() const override { return fmt::format("Skip to {}", TargetPosition()); }

 private:
  Vec2 TargetPosition() const { return target_ ? target_->Position() : position_; }

  Vec2 position_;
  Ref<Object> target_;
};

class PanTask final : public IScheduleCamTask {
 public:
  PanTask(Vec2 targetPosition, TaskPace pace) : targetPosition_(targetPosition), pace_(pace) {}

  Routine TaskRoutine(CameraPivot& pivot) override;
  std::string ToString() const override { return pace_.Description("Pan", targetPosition_); }
  bool IsInterpolated() const override { return true; }
  void Interrupt() override;

 private:
  Vec2 targetPosition_;
  TaskPace pace_;
  PpcHold ppc_;
};

/// Lasts until its target is destroyed or its schedule cancelled.
class FollowTask final : public IScheduleCamTask {
 public:
  FollowTask(CameraManager& cameraManager, Ref<Object> target, float followSpeed, bool smooth);

  Routine TaskRoutine(CameraPivot& pivot) override;
  std::string ToString() const override;
  void Interrupt() override;

  const Ref<Object> Target;

 private:
  float Approach(float from, float to, float& velocity, float smoothTime) const;
  void UpdatePpcRestriction(Vec2 camPosAtTheStartOfTheFrame, Vec2 camPosAtTheEndOfTheFrame);

  Ref<CameraManager> cameraManager_;
  float followSpeed_;
  bool smooth_;
  PpcHold ppc_;
};

}  // namespace sorvane
