// The listening end of the scene events: a table of story steps by id that answers requests while it is enabled.
#pragma once

#include "scenes/SceneEventDispatcher.h"

namespace sorvane {

class SceneEventObserver : public Component {
 public:
  /// The step of that id, not yet started; empty if there is none.
  virtual Routine GetSceneEvent(const std::string& id) = 0;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnSceneEventRequestReceived(const std::string& sceneEventId, RequestedSceneEvent& result);
};

class SceneEventContainer : public SceneEventObserver {
 public:
  bool HasSceneEvent(const std::string& id) const { return events.contains(id); }
  Routine GetSceneEvent(const std::string& id) override;
  /// Known from construction on, so the content check can ask without running anything.
  std::vector<std::string> SceneEventIds() const;

 protected:
  /// Constructors declare their steps with this. The first step of an id stays, so a base class's beats a derived
  /// one's.
  template <class Director>
  void SceneEvent(std::string_view id, Routine (Director::*step)()) {
    AddStep(id, static_cast<Step>(step));
  }
  /// For steps that differ only in their arguments: `SceneEvent("zoom-wide", [this] { return Zoom(Wide, 4); })`.
  void SceneEvent(std::string_view id, std::function<Routine()> step);

 private:
  using Step = Routine (SceneEventContainer::*)();
  void AddStep(std::string_view id, Step step);

  std::map<std::string, std::function<Routine()>> events;
};

}  // namespace sorvane
