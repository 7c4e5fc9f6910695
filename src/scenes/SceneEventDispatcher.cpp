/*
 * Turns an id into a running story step and keeps the run's handle under that id. Commissioning
 * asks the one listener for the step, records it and starts it; waiters find the handle in the
 * same map, await it and then erase it. A finished run stays recorded until someone waits for it
 * or the id is commissioned again, so a wait that begins late still finds it.
 */
#include "scenes/SceneEventDispatcher.h"

#include "scenes/SceneEventContainer.h"
#include "scenes/SceneHandler.h"

namespace sorvane {

AwaitableRoutine SceneEventDispatcher::CommissionSceneEvent(const std::string& sceneEventId) {
  auto& running = Instance()->runningSceneEvents;
  // Takes the older run out of the map whatever its state. An unfinished one is warned about, not
  // aborted here.
  if (const auto older = running.extract(sceneEventId); older && !older.mapped().HasFinished()) {
    Log::Warning("There already is a running scene event with the given id: {}", sceneEventId);
  }

  auto [observer, routine] = RequestSceneEvent(sceneEventId);
  if (!routine) return AwaitableRoutine::NoOp;
  // Recorded before it starts: its first step may destroy whoever holds the id.
  const AwaitableRoutine handle(observer, std::move(routine));
  running[sceneEventId] = handle;
  handle.Start();
  return handle;
}

RequestedSceneEvent SceneEventDispatcher::RequestSceneEvent(const std::string& sceneEventId) {
  // Watchers are told before the listeners are counted, so they also hear of requests that go
  // unanswered.
  OnSceneEventWatched(sceneEventId);
  RequestedSceneEvent result;
  if (const int listeners = OnSceneEventRequested.ListenerCount(); listeners == 0) {
    // Between the old director's unloading and the new scene, a line or a trigger of the old scene may still ask.
    const auto handler = SceneHandler::Instance();
    if (handler && handler->IsSwitching()) {
      Log::Info("Scene event {} dropped, as its scene is being left", sceneEventId);
    } else {
      Log::Error("Scene event {} requested, but noone is listening!", sceneEventId);
    }
  } else if (listeners > 1) {
    Log::Error("There are {0} listeners for scene event requests right now!", listeners);
  } else {
    OnSceneEventRequested(sceneEventId, result);
  }
  // Still empty unless exactly one listener was there and knew the id.
  return result;
}

AwaitableRoutine SceneEventDispatcher::RecordedRun(const std::string& sceneEventId) {
  const auto& running = Instance()->runningSceneEvents;
  const auto recorded = running.find(sceneEventId);
  return recorded == running.end() ? AwaitableRoutine::NoOp : recorded->second;
}

Routine SceneEventDispatcher::WaitForSceneEventIfRunning(std::string sceneEventId) {
  if (!Instance()->runningSceneEvents.contains(sceneEventId)) co_return;
  co_await Instance()->runningSceneEvents[sceneEventId];
  // Erases by id and not by an iterator from before the wait, since another waiter may have
  // removed the entry meanwhile; erasing an absent id does nothing.
  Instance()->runningSceneEvents.erase(sceneEventId);
}

Routine SceneEventDispatcher::WaitForSceneEvent(std::string sceneEventId) {
  while (!Instance()->runningSceneEvents.contains(sceneEventId)) co_await NextFrame();
  co_await WaitForSceneEventIfRunning(sceneEventId);
}

void SceneEventDispatcher::DropUnfinishedSceneEvents() {
  std::erase_if(Instance()->runningSceneEvents, [](const auto& entry) {
    if (entry.second.HasFinished()) return false;
    entry.second.Abort();
    return true;
  });
}

}  // namespace sorvane
