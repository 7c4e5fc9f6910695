// The base of components that react to the stages of a story-scene switch.
#pragma once

#include "scenes/ISceneDirector.h"

namespace sorvane {

class SceneBindings;

class SceneHandlerEventObserver : public Component {
 public:
  static void Describe(Type<SceneHandlerEventObserver>& type);

  /// Without this, the hooks run only while the component is active and enabled.
  bool listenWhenInactive = false;

 protected:
  /// An override calls this first.
  void OnCreated() override;

  virtual void OnEngineSceneLoaded0(SceneBindings& /*bindings*/) {}
  virtual void OnStorySceneLoading0(StorySceneId /*previous*/, StorySceneId /*next*/) {}
  virtual void OnStorySceneLoaded0(ISceneDirector& /*director*/) {}
  virtual void OnTimeOfDayChanged0(TimeOfDayChangedArgs /*args*/) {}
  virtual void OnWeatherChanged0(WeatherChangedArgs /*args*/) {}

 private:
  template <class... Args>
  void Forward(Event<Args...>& event, void (SceneHandlerEventObserver::*hook)(Args...));
};

}  // namespace sorvane
