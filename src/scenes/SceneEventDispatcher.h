// The story's message bus. Anyone may fire a scene event by its id; the one listening director answers with the story
// step of that id, which runs on the director and can be waited for.
#pragma once

#include "utility/AwaitableRoutine.h"
#include "utility/Singletons.h"

namespace sorvane {

class SceneEventObserver;

/// A listener's answer: a step not yet started, and who is to run it. Both are empty if there is none.
struct RequestedSceneEvent {
  Ref<SceneEventObserver> observer;
  Routine routine;
};

class SceneEventDispatcher : public SceneSingleton<SceneEventDispatcher> {
 public:
  /// Exactly one listener may be subscribed when an event is requested.
  static inline Event<const std::string&, RequestedSceneEvent&> OnSceneEventRequested;
  /// Tells of every request, for those who only watch.
  static inline Event<const std::string&> OnSceneEventWatched;

  /// Starts the step and records it as running; NoOp if there is none.
  static AwaitableRoutine CommissionSceneEvent(const std::string& sceneEventId);
  static RequestedSceneEvent RequestSceneEvent(const std::string& sceneEventId);

  /// The recorded run of that event; NoOp if there is none.
  static AwaitableRoutine RecordedRun(const std::string& sceneEventId);
  /// Waits for the recorded run of that event, if there is one, and forgets it.
  static Routine WaitForSceneEventIfRunning(std::string sceneEventId);
  /// First waits until there is one.
  static Routine WaitForSceneEvent(std::string sceneEventId);

  /// Forgets the events that an unloading director has stopped, and lets those who wait for them go on.
  static void DropUnfinishedSceneEvents();

 private:
  std::map<std::string, AwaitableRoutine> runningSceneEvents;
};

/// The game-wide way to fire a scene event.
inline AwaitableRoutine DispatchSceneEvent(const std::string& sceneEventId) {
  return SceneEventDispatcher::CommissionSceneEvent(sceneEventId);
}

}  // namespace sorvane
