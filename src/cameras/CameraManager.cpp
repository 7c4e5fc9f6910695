/*
 * Drives the camera through two workers added to its own object: one runs a schedule of queued
 * tasks, the other runs zooms and shakes beside it. BeginSchedule empties the queue, AddToSchedule
 * fills it, and ExecuteSchedule hands it to a fresh worker. OnUpdate destroys a worker that has
 * finished, and cancelling destroys it early, so a set reference means that the worker still
 * exists. Zoom sizes go to the scene camera and the mirror camera together.
 */
#include "cameras/CameraManager.h"

#include "cameras/CameraEffectsWorker.h"
#include "cameras/CameraScheduleWorker.h"
#include "cameras/CutsceneScreen.h"
#include "cameras/DialogCameraTarget.h"
#include "cameras/MoveTasks.h"
#include "cameras/PlayerCameraTarget.h"
#include "cameras/ScheduleEntries.h"
#include "cameras/ShakeTask.h"
#include "cameras/ZoomTask.h"
#include "characters/PlayerController.h"
#include "engine/graphics/Camera.h"
#include "scenes/SceneHandler.h"

namespace sorvane {
namespace {

// Holds its own reference, so the wait ends with the worker that was current at the call, even if
// another schedule follows. Without a worker it finishes at once.
Routine WaitWhileAlive(Ref<CameraScheduleWorker> worker) {
  while (worker) co_await NextFrame();
}

}  // namespace

void CameraManager::Describe(Type<CameraManager>& type) {
  type.Field("sceneCamera", &CameraManager::SceneCam);
  type.Field("mirrorCamera", &CameraManager::MirrorCam);
  type.Field("cutsceneScreen", &CameraManager::cutsceneScreen);
}

void CameraManager::OnCreated() {
  PixelPerfectCamRestrictor = SceneCam->Get<PpcRestrictor>();
  const Vec2 origin = Camera::Main()->Position();
  OriginalCamPositionX = origin.x;
  OriginalCamPositionY = origin.y;
  SceneHandler::OnEngineSceneLoaded.Subscribe(this, [this](SceneBindings&) { OnEngineSceneLoaded(); });
}

void CameraManager::OnEngineSceneLoaded() {
  // Not as a schedule, which the new scene's own first schedule would cancel before it had begun.
  CancelScheduleIfAny();
  scheduledTasks_.clear();
  SkipZoomTask(ZoomLevel::Normal).Apply();
}

void CameraManager::OnUpdate() {
  // WaitForSchedule waits for this destruction and not for the last task itself, so without this
  // check a finished schedule would keep its waiters waiting.
  if (scheduleWorker_ && !scheduleWorker_->InProgress) CancelScheduleIfAny();
  if (effectsWorker_ && !effectsWorker_->InProgress()) CancelEffectsIfAny();
}

void CameraManager::Reset() {
  // Both workers go before the position is set, as a running one could move the camera away again.
  CancelScheduleIfAny();
  CancelEffectsIfAny();
  scheduledTasks_.clear();
  SceneCam->object.SetLocalPosition({0, 0});
}

CamTasksScheduler CameraManager::BeginSchedule() {
  CancelScheduleIfAny();
  // ExecuteSchedule leaves its tasks in the queue, where LastScheduleTask can still find them.
  // Without clearing, they would run again with the next schedule.
  scheduledTasks_.clear();
  return CamTasksScheduler(*this);
}

void CameraManager::AddToSchedule(std::shared_ptr<IScheduleCamTask> task) {
  scheduledTasks_.push_back(std::move(task));
}

void CameraManager::ExecuteSchedule() {
  CancelScheduleIfAny();
  // After this, LastScheduleTask returns the end marker; LastRegularScheduleTask looks past it.
  AddToSchedule(std::make_shared<EndOfSchedule>());
  scheduleWorker_ = object.Add<CameraScheduleWorker>();
  scheduleWorker_->AssignTasks(scheduledTasks_);
}

Routine CameraManager::ExecuteAndWaitForSchedule() {
  ExecuteSchedule();
  co_await WaitForSchedule();
}

Routine CameraManager::WaitForSchedule() const { return WaitWhileAlive(scheduleWorker_); }

void CameraManager::CancelScheduleIfAny() {
  if (scheduleWorker_) scheduleWorker_->DestroyComponentNow();
}

IScheduleCamTask* CameraManager::LastScheduleTask() const {
  return scheduledTasks_.empty() ? nullptr : scheduledTasks_.back().get();
}

IScheduleCamTask* CameraManager::LastRegularScheduleTask() const {
  // Searches from the back: for a follow task, a connector and the end marker it returns the
  // follow task. A queue with nothing but connectors and markers gives null.
  const auto found = std::find_if(scheduledTasks_.rbegin(), scheduledTasks_.rend(), [](const auto& task) {
    return !dynamic_cast<EndOfSchedule*>(task.get()) && !dynamic_cast<ConnectorTask*>(task.get());
  });
  return found == scheduledTasks_.rend() ? nullptr : found->get();
}

// Each of these three replaces the schedule under way, because BeginSchedule cancels it.
void CameraManager::FollowPlayer() { BeginSchedule().FollowPlayer(true).Execute(); }
void CameraManager::FollowDialog() { FollowTarget(Find<DialogCameraTarget>()->object); }
void CameraManager::FollowTarget(Ref<Object> target) { BeginSchedule().FollowTarget(std::move(target)).Execute(); }

bool CameraManager::IsFollowingPlayer() const {
  // Judged by the task activated last, not by what is queued. No worker, another kind of task or a
  // lost target all give false.
  const auto follow = scheduleWorker_ ? scheduleWorker_->LastActivatedTask.As<FollowTask>() : nullptr;
  return follow && follow->Target && follow->Target->Get<PlayerCameraTarget>();
}

bool CameraManager::IgnoreLevelSectionBorders() const {
  // Without a player the borders count as respected, and setting the flag has no effect. The flag
  // lives on the player's camera target, not here.
  const auto player = Find<PlayerController>();
  return player && player->playerCameraTarget->IgnoreSectionBorders;
}

void CameraManager::SetIgnoreLevelSectionBorders(bool ignore) {
  if (const auto player = Find<PlayerController>()) player->playerCameraTarget->IgnoreSectionBorders = ignore;
}

AwaitableRoutine CameraManager::StartParallelTask(std::type_index kind, std::shared_ptr<IParallelCamTask> task) {
  // Added on first need, and again after OnUpdate or Reset has destroyed the previous one. An
  // existing worker is reused, so effects of other kinds keep running.
  if (!effectsWorker_) effectsWorker_ = object.Add<CameraEffectsWorker>();
  return effectsWorker_->AssignTask(kind, std::move(task));
}

void CameraManager::CancelParallelTask(std::type_index kind) {
  if (effectsWorker_) effectsWorker_->CancelSingleTaskIfAny(kind);
}

void CameraManager::CancelEffectsIfAny() {
  if (effectsWorker_) effectsWorker_->DestroyComponentNow();
}

void CameraManager::ExecuteParallelZoom(ZoomLevel targetZoomLevel, InterpolationMode mode,
                                        InterpolationConstraint constraint, float constraintValue) {
  StartParallelTask(
      std::make_shared<ZoomTask>(*this, targetZoomLevel, TaskPace{mode, constraint, constraintValue, true}));
}

void CameraManager::ExecuteParallelShake(float intensity, float duration, float onset, float damping) {
  StartParallelTask(std::make_shared<ShakeTask>(intensity, duration, onset, damping));
}

void CameraManager::SetOrthographicSize(float size) { SceneCam->orthographicSize = MirrorCam->orthographicSize = size; }

// Derives everything from CurrentZoomLevel, so it can be repeated at will; AspectRatioEnforcer
// calls it after each change of resolution. The pixel-perfect component is optional.
void CameraManager::ApplyZoomLevel() {
  SetOrthographicSize(CameraSize(CurrentZoomLevel));
  if (const auto pixelPerfect = SceneCam->Get<PixelPerfectCamera>()) {
    pixelPerfect->assetsPixelsPerUnit = PixelsPerUnit(CurrentZoomLevel);
  }
}

void CameraManager::StartCutscene(std::string_view cutsceneId) { cutsceneScreen->StartCutscene(cutsceneId); }
void CameraManager::EndCutscene() { cutsceneScreen->EndCutscene(); }
void CameraManager::StartPostDemoTrailer() { cutsceneScreen->PlayPostDemoTrailer(); }

}  // namespace sorvane
