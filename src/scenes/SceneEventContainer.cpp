/*
 * Answers the dispatcher's requests from a table of steps. An enabled observer is subscribed,
 * looks up the requested id and returns the routine together with itself as the one to run it;
 * starting it is left to the dispatcher.
 */
#include "scenes/SceneEventContainer.h"

namespace sorvane {

void SceneEventObserver::OnEnabled() {
  SceneEventDispatcher::OnSceneEventRequested.Subscribe(this, &SceneEventObserver::OnSceneEventRequestReceived);
}

void SceneEventObserver::OnDisabled() { SceneEventDispatcher::OnSceneEventRequested.Unsubscribe(this); }

void SceneEventObserver::OnSceneEventRequestReceived(const std::string& sceneEventId, RequestedSceneEvent& result) {
  // An empty routine leaves the result untouched, which tells the dispatcher that there is nothing
  // to run.
  if (Routine routine = GetSceneEvent(sceneEventId)) {
    result = {this, std::move(routine)};
  } else {
    Log::Info("Scene event '{}' not found in {}", sceneEventId, GetType().name);
  }
}

Routine SceneEventContainer::GetSceneEvent(const std::string& id) {
  // Calls the stored function, so each request gets a new routine.
  if (const auto found = events.find(id); found != events.end()) return found->second();
  Log::Error("No scene event registered for id '{0}' or does not belong to {1}", id, GetType().name);
  return {};
}

std::vector<std::string> SceneEventContainer::SceneEventIds() const {
  std::vector<std::string> ids;
  for (const auto& [id, step] : events) ids.push_back(id);
  return ids;
}

void SceneEventContainer::SceneEvent(std::string_view id, std::function<Routine()> step) {
  events.try_emplace(std::string(id), std::move(step));
}

void SceneEventContainer::AddStep(std::string_view id, Step step) {
  // Captures this object, so the entry is valid only as long as it lives.
  SceneEvent(id, [this, step] { return (this->*step)(); });
}

}  // namespace sorvane
