/*
 * Turns scene events into objects being switched on or off. Each condition subscribes to one
 * SceneHandler event when created, and on that event asks the SceneConditional on its object to
 * check again. That check covers all conditions of the object, not just the one that heard the
 * event.
 */
#include "scenes/SceneConditions.h"

#include "engine/physics/Collider.h"
#include "persistence/GameState.h"
#include "scenes/SceneHandler.h"

namespace sorvane {

void SceneConditional::CheckAndActivate() {
  // Stops at the first condition that fails, and is true for an object without conditions. With a
  // matching time of day but the wrong weather, the result is off.
  Activate(
      std::ranges::all_of(object.GetAll<SceneCondition>(), [](const auto& each) { return each->CheckCondition(); }));
}

void SceneConditional::Activate(ConditionalAction how, bool activate) {
  switch (how) {
    case ConditionalAction::ToggleObjectActive: return object.SetActive(activate);
    case ConditionalAction::ToggleColliderEnabled:
      // The object itself stays as it is; only its colliders change.
      for (const auto& collider : object.GetAll<Collider>()) collider->SetEnabled(activate);
      return;
  }
  throw std::logic_error(fmt::format("Unhandled {0}: {1}", "ConditionalAction", how));
}

void GameStateSceneCondition::Describe(Type<GameStateSceneCondition>& type) {
  type.Field("gameStateVariables", &GameStateSceneCondition::gameStateVariables);
}

void GameStateSceneCondition::OnCreated() {
  // Flags are read again when a story scene loads. A flag that changes in between does not by
  // itself cause a check here.
  SceneHandler::OnStorySceneLoading.Subscribe(this, [this](StorySceneId, StorySceneId) { CheckAndActivate(); });
}

bool GameStateSceneCondition::CheckCondition() const {
  const auto state = GameState::Current();
  // Without a game state no flag can be read, so only an empty list holds, just as it does with
  // one.
  return state ? CheckCondition(*state) : gameStateVariables.empty();
}

bool GameStateSceneCondition::CheckCondition(const GameState& state) const {
  return std::ranges::all_of(gameStateVariables, [&](const auto& flag) { return state.GetBool(flag); });
}

void StorySceneCondition::Describe(Type<StorySceneCondition>& type) {
  type.Field("activeInStoryScenes", &StorySceneCondition::activeInStoryScenes);
}

void StorySceneCondition::OnCreated() {
  SceneHandler::OnStorySceneLoading.Subscribe(this, [this](StorySceneId, StorySceneId next) {
    // Stored before the check, which reads it back through CheckCondition. If another condition on
    // this object heard the event first, it checked against the old scene, and this second check
    // corrects the result.
    currentStoryScene = next;
    CheckAndActivate();
  });
}

bool StorySceneCondition::CheckCondition(StorySceneId storyScene) const {
  return std::ranges::count(activeInStoryScenes, storyScene) > 0;
}

void TimeOfDaySceneCondition::Describe(Type<TimeOfDaySceneCondition>& type) {
  type.Field("day", &TimeOfDaySceneCondition::day);
  type.Field("evening", &TimeOfDaySceneCondition::evening);
  type.Field("night", &TimeOfDaySceneCondition::night);
  type.Field("underground", &TimeOfDaySceneCondition::underground);
  type.Field("dawn", &TimeOfDaySceneCondition::dawn);
}

void TimeOfDaySceneCondition::OnCreated() {
  SceneHandler::OnTimeOfDayChanged.Subscribe(this, [this](TimeOfDayChangedArgs) { CheckAndActivate(); });
}

bool TimeOfDaySceneCondition::CheckCondition() const {
  return CheckCondition(SceneHandler::Instance()->CurrentTimeOfDay());
}

bool TimeOfDaySceneCondition::CheckCondition(TimeOfDay timeOfDay) const {
  // The order has to match the numbers of TimeOfDay: a value of 3 reads `underground`. A value
  // beyond the last entry makes at() throw.
  const std::array byTimeOfDay{day, evening, night, underground, dawn};
  return byTimeOfDay.at(static_cast<std::size_t>(timeOfDay));
}

void WeatherSceneCondition::Describe(Type<WeatherSceneCondition>& type) {
  type.Field("clear", &WeatherSceneCondition::clear);
  type.Field("rain", &WeatherSceneCondition::rain);
}

void WeatherSceneCondition::OnCreated() {
  // The arguments are ignored and the weather is read from the handler, so the handler has to hold
  // the new weather before it raises this event.
  SceneHandler::OnWeatherChanged.Subscribe(this, [this](WeatherChangedArgs) { CheckAndActivate(); });
}

bool WeatherSceneCondition::CheckCondition() const {
  return CheckCondition(SceneHandler::Instance()->CurrentWeather());
}

}  // namespace sorvane
