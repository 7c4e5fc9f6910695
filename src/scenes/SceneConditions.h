// Content switches objects on and off by story scene, time of day, weather and story flags: an object carries one
// SceneConditional and any of the four conditions, and is on while all of them hold.
#pragma once

#include "scenes/StorySceneId.h"
#include "scenes/TimeOfDay.h"

namespace sorvane {

struct GameState;

enum class ConditionalAction { ToggleObjectActive, ToggleColliderEnabled };

class SceneConditional : public Component {
 public:
  static void Describe(Type<SceneConditional>& type) { type.Field("action", &SceneConditional::action); }

  void CheckAndActivate();
  void Activate(bool activate) { Activate(action, activate); }
  void Activate(ConditionalAction how, bool activate);

  ConditionalAction action = ConditionalAction::ToggleObjectActive;
};

/// A condition listens from its creation on, whether its object is active or not.
class SceneCondition : public Component {
 public:
  virtual bool CheckCondition() const = 0;
  void CheckAndActivate() { Get<SceneConditional>()->CheckAndActivate(); }
};

/// Holds when all of the named story flags are true, so also when none is named.
class GameStateSceneCondition : public SceneCondition {
 public:
  static void Describe(Type<GameStateSceneCondition>& type);
  bool CheckCondition() const override;
  bool CheckCondition(const GameState& state) const;

  std::vector<std::string> gameStateVariables;

 private:
  void OnCreated() override;
};

/// Holds in the listed story scenes, so never when none is listed.
class StorySceneCondition : public SceneCondition {
 public:
  static void Describe(Type<StorySceneCondition>& type);
  bool CheckCondition() const override { return CheckCondition(currentStoryScene); }
  bool CheckCondition(StorySceneId storyScene) const;

  std::vector<StorySceneId> activeInStoryScenes;

 private:
  void OnCreated() override;

  StorySceneId currentStoryScene = StorySceneId::None;
};

class TimeOfDaySceneCondition : public SceneCondition {
 public:
  static void Describe(Type<TimeOfDaySceneCondition>& type);
  bool CheckCondition() const override;
  bool CheckCondition(TimeOfDay timeOfDay) const;

  bool day = false, evening = false, night = false, underground = false, dawn = false;

 private:
  void OnCreated() override;
};

class WeatherSceneCondition : public SceneCondition {
 public:
  static void Describe(Type<WeatherSceneCondition>& type);
  bool CheckCondition() const override;
  bool CheckCondition(Weather weather) const { return weather == Weather::Rain ? rain : clear; }

  bool clear = false, rain = false;

 private:
  void OnCreated() override;
};

}  // namespace sorvane
