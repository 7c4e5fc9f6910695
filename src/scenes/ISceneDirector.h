// All that the scene handler and the dialogues know of the director of a story scene.
#pragma once

#include "scenes/StorySceneId.h"
#include "scenes/TimeOfDay.h"

namespace sorvane {

class ISceneDirector {
 public:
  virtual ~ISceneDirector() = default;

  virtual StorySceneId GetStorySceneId() const = 0;
  /// The engine scene it plays in, which is also the id of its intro event.
  virtual std::string EngineSceneName() const = 0;
  /// String ids of the caption; empty for the menus.
  virtual std::string Date() const = 0;
  virtual std::string Place() const = 0;
  virtual TimeOfDay InitialTimeOfDay() const = 0;
  virtual Weather InitialWeather() const = 0;
  virtual bool SuppressSceneFadeIn() const = 0;
  virtual bool SuppressSceneFadeOut() const = 0;

  virtual void Load() = 0;
  virtual void Unload() = 0;

  /// The branch, 1 to 3, that a gated dialogue node takes.
  virtual int GatedNodeCheck(const std::string& gate) = 0;
  /// Receives a value that a dialogue sets.
  virtual void SetDialogValues(const std::string& dialogEvent, bool value, const std::string& source) = 0;
};

}  // namespace sorvane
