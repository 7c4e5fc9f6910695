/*
 * Turns five of SceneHandler's static events into virtual calls: OnCreated subscribes through
 * Forward, which ties one event to one hook, and a hook does nothing until a subclass overrides
 * it.
 */
#include "scenes/SceneHandlerEventObserver.h"

#include "scenes/SceneHandler.h"

namespace sorvane {

void SceneHandlerEventObserver::Describe(Type<SceneHandlerEventObserver>& type) {
  type.Field("listenWhenInactive", &SceneHandlerEventObserver::listenWhenInactive);
}

template <class... Args>
void SceneHandlerEventObserver::Forward(Event<Args...>& event, void (SceneHandlerEventObserver::*hook)(Args...)) {
  event.Subscribe(this, [this, hook](Args... args) {
    // Checked at each raise, not at subscription, so a component disabled later falls silent and
    // reacts again once enabled.
    if (listenWhenInactive || IsActiveAndEnabled()) (this->*hook)(args...);
  });
}

void SceneHandlerEventObserver::OnCreated() {
  Forward(SceneHandler::OnEngineSceneLoaded, &SceneHandlerEventObserver::OnEngineSceneLoaded0);
  Forward(SceneHandler::OnStorySceneLoading, &SceneHandlerEventObserver::OnStorySceneLoading0);
  Forward(SceneHandler::OnStorySceneLoaded, &SceneHandlerEventObserver::OnStorySceneLoaded0);
  Forward(SceneHandler::OnTimeOfDayChanged, &SceneHandlerEventObserver::OnTimeOfDayChanged0);
  Forward(SceneHandler::OnWeatherChanged, &SceneHandlerEventObserver::OnWeatherChanged0);
}

}  // namespace sorvane
