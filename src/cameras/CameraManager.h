// The one entry point of camera direction. It runs one schedule at a time, and zooms and shakes beside it.
#pragma once

#include <typeindex>

#include "Game.h"
#include "cameras/CameraSchedule.h"
#include "engine/graphics/Screen.h"
#include "utility/AwaitableRoutine.h"

namespace engine {
class Camera;
}

namespace sorvane {

class CameraEffectsWorker;
class CameraScheduleWorker;
class CutsceneScreen;
class IParallelCamTask;
class PpcRestrictor;

using CameraTaskList = std::vector<std::shared_ptr<IScheduleCamTask>>;

class CameraManager : public Component {
 public:
  static constexpr int NativeResolutionWidth = kNativeResolution.x;
  static constexpr int NativeResolutionHeight = kNativeResolution.y;
  static constexpr int NativePPU = 16;

  // In world units a second.
  static constexpr float DefaultTargetFollowSpeed = 4;
  static constexpr float DefaultNpcFollowSpeed = 4;
  static constexpr float DefaultPlayerLinearFollowSpeed = 2;
  static constexpr float FlyingPlayerFollowSpeed = 100;
  // In seconds.
  static constexpr float DefaultPlayerSmoothFollowSmoothTimeX = 0.4f;
  static constexpr float DefaultPlayerSmoothFollowSmoothTimeY = 0.25f;

  static void Describe(Type<CameraManager>& type);

  /// Ends the schedule and all effects, and centres the camera on its pivot.
  void Reset();

  // --- Schedules

  /// Cancels the running schedule; zooms and shakes under way go on.
  CamTasksScheduler BeginSchedule();
  void AddToSchedule(std::shared_ptr<IScheduleCamTask> task);
  void ExecuteSchedule();
  Routine ExecuteAndWaitForSchedule();
  /// Waits for the schedule that runs at this call, not for any that replaces it.
  Routine WaitForSchedule() const;
  void CancelScheduleIfAny();

  int ScheduleLength() const { return static_cast<int>(scheduledTasks_.size()); }
  /// Null if there is none. A regular task is neither a connector nor the terminator.
  IScheduleCamTask* LastScheduleTask() const;
  IScheduleCamTask* LastRegularScheduleTask() const;

  /// Each replaces the schedule by a single follow.
  void FollowPlayer();
  void FollowDialog();
  void FollowTarget(Ref<Object> target);
  bool IsFollowingPlayer() const;

  /// False, and not to be set, in a scene without a player.
  bool IgnoreLevelSectionBorders() const;
  void SetIgnoreLevelSectionBorders(bool ignore);

  // --- Effects

  /// Replaces the task that was started with the same T.
  template <class T>
  AwaitableRoutine StartParallelTask(std::shared_ptr<T> task) {
    return StartParallelTask(typeid(T), std::move(task));
  }
  template <class T>
  void CancelParallelTask() {
    CancelParallelTask(typeid(T));
  }
  void CancelEffectsIfAny();

  void ExecuteParallelZoom(ZoomLevel targetZoomLevel, InterpolationMode mode, InterpolationConstraint constraint,
                           float constraintValue);
  void ExecuteParallelShake(float intensity, float duration, float onset, float damping);

  /// Gives both cameras this size; the pixel-perfect mode overrides it while it is on.
  void SetOrthographicSize(float size);
  /// Sizes the cameras for the current zoom level, pixel-perfect or not.
  void ApplyZoomLevel();

  // --- Drawn cutscenes

  void StartCutscene(std::string_view cutsceneId);
  void EndCutscene();
  void StartPostDemoTrailer();

  Ref<Camera> SceneCam;
  Ref<Camera> MirrorCam;
  Ref<PpcRestrictor> PixelPerfectCamRestrictor;
  /// A running follow reads it every frame.
  float FollowSpeed = 0;
  ZoomLevel CurrentZoomLevel = ZoomLevel::Normal;
  /// Where the main camera was at first; parallax is measured from here.
  float OriginalCamPositionX = 0;
  float OriginalCamPositionY = 0;

 private:
  void OnCreated() override;
  void OnUpdate() override;
  void OnEngineSceneLoaded();

  AwaitableRoutine StartParallelTask(std::type_index kind, std::shared_ptr<IParallelCamTask> task);
  void CancelParallelTask(std::type_index kind);

  Ref<CutsceneScreen> cutsceneScreen;
  CameraTaskList scheduledTasks_;
  Ref<CameraScheduleWorker> scheduleWorker_;
  Ref<CameraEffectsWorker> effectsWorker_;
};

}  // namespace sorvane
