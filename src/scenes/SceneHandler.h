// The spine of the game: owns one director for each story scene and switches from one to the next.
#pragma once

#include "scenes/ISceneDirector.h"
#include "utility/AwaitableRoutine.h"
#include "utility/Singletons.h"

namespace sorvane {

class CameraManager;
class Fading;
class ISavegameManager;
class LevelSectionManager;
class SceneBindings;
struct FadeSettings;

class SceneHandler : public SceneSingleton<SceneHandler> {
 public:
  // In the order in which a switch raises them. Scene ids come as (previous, next).
  static inline Event<StorySceneId, StorySceneId> OnBeforeSwitchingScene;
  static inline Event<TimeOfDayChangedArgs> OnTimeOfDayChanged;
  static inline Event<WeatherChangedArgs> OnWeatherChanged;
  static inline Event<SceneBindings&> OnEngineSceneLoaded;
  static inline Event<StorySceneId, StorySceneId> OnStorySceneLoading;
  static inline Event<ISceneDirector&> OnStorySceneLoaded;

  static void Describe(Type<SceneHandler>& type);

  /// Empty between the unloading of one director and the loading of the next.
  Ref<ISceneDirector> ActiveSceneDirector() const { return activeSceneDirector; }
  StorySceneId CurrentStoryScene() const;
  TimeOfDay CurrentTimeOfDay() const { return currentTimeOfDay; }
  Weather CurrentWeather() const { return currentWeather; }
  /// From a switch's start until its intro begins.
  bool IsSwitching() const { return switchTarget.has_value(); }

  /// Returns at once. While a switch is under way, a request for its target is dropped and any other waits its turn.
  void SwitchToStoryScene(StorySceneId storySceneId, const FadeSettings& fadeSettings,
                          bool forceEngineSceneReload = false, bool isFirstScene = false);
  /// These raise their event even if nothing changes.
  void SwitchToTimeOfDay(TimeOfDay timeOfDay);
  void SwitchToWeather(Weather weather);

  /// Replaces every director by a fresh one, for a new game.
  void ResetSceneDirectors();
  ISceneDirector& SwitchToSceneDirector(ISceneDirector& next);
  void SpawnPlayerAtTestingSpawnPosition();

 private:
  void OnInstanceCreated() override;
  void OnStarted() override;

  /// Given `failed`, a switch that fails sets it and leaves the recovery to the caller.
  Routine Switch(StorySceneId target, FadeSettings fadeSettings, bool forceEngineSceneReload, bool isFirstScene,
                 std::shared_ptr<bool> failed = nullptr);
  Routine LeaveScene(StorySceneId previous, StorySceneId target, FadeSettings fadeSettings);
  Routine LoadEngineScene(std::string name);
  void EnterScene(StorySceneId previous, ISceneDirector& next);
  Routine PlayIntro(std::string engineSceneName);
  /// Takes the player to the main menu, or where that is what failed or cannot be reached, gives him what is there;
  /// then says which it was.
  Routine RecoverFromFailedSwitch(StorySceneId failedTarget);
  /// Where a switch stopped, the old scene may be gone or the new one only half set up: the player gets what is there.
  void GiveBackControl();
  void UnloadActiveDirector();

  Asset<Template> sceneDirectorsTemplate;
  float timeOfDayTransitionTime = 1;
  float weatherTransitionTime = 1;

  TimeOfDay currentTimeOfDay = TimeOfDay::Day;
  Weather currentWeather = Weather::Clear;
  Ref<ISceneDirector> activeSceneDirector;
  std::optional<StorySceneId> switchTarget;
  AwaitableRoutine currentlyRunningSceneIntroCutscene;
  Ref<Object> instantiatedSceneDirectorsRoot;
  std::map<StorySceneId, Ref<ISceneDirector>> registeredSceneDirectors;

  Ref<SceneBindings> bindings;
  Ref<CameraManager> cameraManager;
  Ref<Fading> fading;
  Ref<LevelSectionManager> levelSectionManager;
  Ref<ISavegameManager> savegameManager;
};

}  // namespace sorvane
