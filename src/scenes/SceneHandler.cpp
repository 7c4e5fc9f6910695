/*
 * Takes the game from one story scene to another. A request becomes a routine that waits its turn,
 * leaves the old scene, loads the engine scene if need be, enters the new one and plays its intro.
 * switchTarget is set from the leaving to the end of the entering and keeps switches from
 * overlapping. The old director is unloaded before the load, and the bindings are refreshed before
 * the new one is set up. If something throws in that span, the main menu is tried, and failing
 * that the player gets control back with a message.
 */
#include "scenes/SceneHandler.h"

#include "cameras/CameraManager.h"
#include "cameras/Fading.h"
#include "characters/PlayerController.h"
#include "dialogs/SubtitleReader.h"
#include "engine/assets/Scenes.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "input/InputDeviceFeatures.h"
#include "input/InputScopes.h"
#include "input/TouchControlsManager.h"
#include "persistence/GameMetadata.h"
#include "persistence/ISavegameManager.h"
#include "scenes/LevelSectionManager.h"
#include "scenes/SceneBindings.h"
#include "scenes/SceneConditions.h"
#include "scenes/SceneEventDispatcher.h"
#include "scenes/ScreenLoading.h"
#include "scenes/TestingVariables.h"
#include "ui/ErrorMessageUi.h"
#include "ui/MainCanvas.h"

namespace sorvane {
namespace {

bool SkipsCutscenes() { return TestingVariables::Current().bSkipOpeningCutscene; }

}  // namespace

void SceneHandler::Describe(Type<SceneHandler>& type) {
  type.Field("sceneDirectorsTemplate", &SceneHandler::sceneDirectorsTemplate);
  type.Field("timeOfDayTransitionTime", &SceneHandler::timeOfDayTransitionTime);
  type.Field("weatherTransitionTime", &SceneHandler::weatherTransitionTime);
}

void SceneHandler::OnInstanceCreated() {
  bindings = Find<SceneBindings>();
  cameraManager = Find<CameraManager>();
  fading = Find<Fading>();
  levelSectionManager = Find<LevelSectionManager>();
  savegameManager = Find<ISavegameManager>();
  ResetSceneDirectors();
}

void SceneHandler::OnStarted() {
  fading->ShowBlackScreen();
  // The first scene counts for more than the forced reload: Switch loads nothing and sets the
  // director up in the engine scene that is already running.
  SwitchToStoryScene(StorySceneId::ProfileSelection, FadeSettings::FadeWithoutAudio, true, true);
}

StorySceneId SceneHandler::CurrentStoryScene() const {
  return activeSceneDirector ? activeSceneDirector->GetStorySceneId() : StorySceneId::None;
}

void SceneHandler::ResetSceneDirectors() {
  // The active director and the registry are let go before their root is destroyed, as both refer
  // to objects beneath it.
  UnloadActiveDirector();
  registeredSceneDirectors.clear();
  if (instantiatedSceneDirectorsRoot) instantiatedSceneDirectorsRoot->Destroy();
  instantiatedSceneDirectorsRoot = Instantiate(sceneDirectorsTemplate, {.parent = &object});

  for (const auto& director : instantiatedSceneDirectorsRoot->GetAllInChildren<ISceneDirector>()) {
    if (registeredSceneDirectors.emplace(director->GetStorySceneId(), director).second) continue;
    throw std::invalid_argument("Scene contains multiple scene directors with the same story id: " +
                                EnumName(director->GetStorySceneId()));
  }
}

void SceneHandler::UnloadActiveDirector() {
  if (activeSceneDirector) activeSceneDirector->Unload();
  activeSceneDirector = {};
}

ISceneDirector& SceneHandler::SwitchToSceneDirector(ISceneDirector& next) {
  // Set before loading, so that whatever Load calls already sees the new story scene as the
  // current one.
  activeSceneDirector = next;
  // A set-up that fails for want of some object must not leave the player in front of a black screen.
  Guarded(*this, [&] { next.Load(); });
  // With a player, the choice of section is left to the staging, such as OpeningCutscene.
  if (!bindings->player) levelSectionManager->SetSpecificSingleSectionActive(0);
  return next;
}

void SceneHandler::SwitchToTimeOfDay(TimeOfDay timeOfDay) {
  // The exchange stores the new value before the listeners run and passes them the old one. They
  // are called even if nothing changes; old and new are then equal.
  OnTimeOfDayChanged({std::exchange(currentTimeOfDay, timeOfDay), timeOfDay, timeOfDayTransitionTime});
}

void SceneHandler::SwitchToWeather(Weather weather) {
  OnWeatherChanged({std::exchange(currentWeather, weather), weather, weatherTransitionTime});
}

void SceneHandler::SwitchToStoryScene(StorySceneId storySceneId, const FadeSettings& fadeSettings,
                                      bool forceEngineSceneReload, bool isFirstScene) {
  // Checked before the routine exists, so an unknown scene throws straight to the caller and the
  // current scene stays as it is.
  if (!registeredSceneDirectors.contains(storySceneId)) {
    throw std::invalid_argument(fmt::format("The story scene {} has no director", storySceneId));
  }
  StartRoutine(Switch(storySceneId, fadeSettings, forceEngineSceneReload, isFirstScene));
}

Routine SceneHandler::Switch(StorySceneId target, FadeSettings fadeSettings, bool forceEngineSceneReload,
                             bool isFirstScene, std::shared_ptr<bool> failed) {
  // The pause can begin in the very frame of a request. A switch would take its token and then wait on a stopped clock.
  while (switchTarget || std::ranges::count(InputScopes::StackContents(), InputScope::Pause) > 0) {
    // The director of a game that the player has quit runs on during the fade, and must not call him back into it.
    const bool hasQuit =
        switchTarget && !StorySceneIds::IsGameScene(*switchTarget) && StorySceneIds::IsGameScene(CurrentStoryScene());
    // A request for the target already under way is dropped, as that switch will do its work. One
    // for a different scene tries again each frame and goes ahead afterwards, unless the player
    // has quit.
    if (switchTarget == target || hasQuit) co_return;
    co_await NextFrame();
  }
  const std::string engineSceneName = registeredSceneDirectors.at(target)->EngineSceneName();
  // Read only after the waiting, because the switch that was waited for has changed the current
  // scene.
  const StorySceneId previous = CurrentStoryScene();

  // A coroutine cannot await inside a catch block, so the error is carried out as text and dealt
  // with below.
  std::optional<std::string> failure;
  switchTarget = target;
  try {
    co_await LeaveScene(previous, target, fadeSettings);
    // Story scenes can share an engine scene. Going from one train ride to another, "Trainsition"
    // is already loaded, so only the director changes unless a reload is asked for.
    if (!isFirstScene && (forceEngineSceneReload || !Scenes::Current().IsLoaded(engineSceneName))) {
      co_await LoadEngineScene(engineSceneName);
    }
    EnterScene(previous, *registeredSceneDirectors.at(target));
  } catch (const std::exception& error) {
    failure = error.what();
  } catch (...) {
    failure = "something that is not a standard exception was thrown";
  }
  // Has to be cleared before the recovery: its own switch to the main menu would otherwise find
  // this one still under way, while this one waits for the recovery.
  switchTarget.reset();
  if (failure) {
    Log::Error("The switch to {} failed: {}", target, *failure);
    // The flag is passed only by the recovery, which reads the outcome from it. It also keeps a
    // failing return to the main menu from starting another recovery.
    if (failed) {
      *failed = true;
    } else {
      co_await RecoverFromFailedSwitch(target);
    }
    co_return;
  }
  // Plays with switchTarget already cleared, so a new switch can begin during the intro and abort
  // it.
  co_await PlayIntro(engineSceneName);
}

Routine SceneHandler::RecoverFromFailedSwitch(StorySceneId failedTarget) {
  // Half left or half set up, the scene cannot carry the story on; the main menu can, from the savegame as it stands.
  using enum ErrorMessageUi::FailedSwitch;
  // If the main menu itself has failed, it is not tried a second time.
  ErrorMessageUi::FailedSwitch outcome = failedTarget == StorySceneId::MainMenu ? MainMenuFailed : NoWayBack;
  if (outcome == NoWayBack && registeredSceneDirectors.contains(StorySceneId::MainMenu)) {
    Time::SetScale(1);
    const auto menuFailed = std::make_shared<bool>(false);
    co_await Switch(StorySceneId::MainMenu, FadeSettings::FadeWithAudio, false, false, menuFailed);
    if (!*menuFailed) outcome = BackAtMainMenu;
  }
  // After a successful return, the menu's own switch has already set up the picture and the input.
  if (outcome != BackAtMainMenu) GiveBackControl();
  if (const auto popUp = Find<ErrorMessageUi>(Search::IncludeInactive)) popUp->ShowFailedSwitch(outcome);
}

// Makes up for the parts of EnterScene and PlayIntro that were not reached. The bindings are
// guarded, so an exception there does not keep the picture and the input from coming back.
void SceneHandler::GiveBackControl() {
  Guarded(*this, [&] { bindings->UpdateBindings(); });
  ScreenLoading::Instance()->Show(false);
  if (fading->BlackScreenOpacity() > 0) fading->FadeInPictureCo();
  InputScopes::ResetStackAndEnterInputScope(bindings->SceneInputScope());
  TouchControlsManager::Instance()->OnSceneSwitch();
}

Routine SceneHandler::LeaveScene(StorySceneId previous, StorySceneId target, FadeSettings fadeSettings) {
  InputScopes::ResetStackAndEnterInputScope(InputScope::Disabled);

  if (savegameManager->CurrentSavegame() && StorySceneIds::IsGameScene(target)) {
    GameMetadata& metadata = *GameMetadata::Current();
    // Unsaved, the target is not where the savegame resumes: a later write of the settings would say it is.
    const StorySceneId resumeAt = std::exchange(metadata.lastStoryScene, target);
    bool written = false;
    // With A as the last scene and B as the target, B is in place while writing and A returns if
    // the write does not succeed. A plain false is logged and the switch goes on; an exception is
    // passed on and ends it.
    try {
      written = savegameManager->WriteEverything();
    } catch (...) {
      metadata.lastStoryScene = resumeAt;
      throw;
    }
    if (!written) {
      metadata.lastStoryScene = resumeAt;
      Log::Error("Could not write the current savegame.");
      co_await NextFrame();
    }
  }

  // Listeners hear of the switch before the fade, while the old director is still active.
  OnBeforeSwitchingScene(previous, target);
  if (bindings->mainCanvas && bindings->mainCanvas->subtitle) bindings->mainCanvas->subtitle->HideSubtitles();
  if (!SkipsCutscenes() && !(activeSceneDirector && activeSceneDirector->SuppressSceneFadeOut())) {
    co_await fading->FadeOutPictureCo(fadeSettings);
  }

  // The camera is reset only after the fade-out, so that its jump is not seen.
  cameraManager->Reset();
  cameraManager->EndCutscene();
  InputDeviceFeatures::Instance()->StopVibrating();
  // Aborted before the unloading, since the intro is a step of the director that is about to go.
  currentlyRunningSceneIntroCutscene.Abort();
  UnloadActiveDirector();
  // The old director ran on during the fade, and may have added a marker that nobody will remove.
  InputScopes::ResetStackAndEnterInputScope(InputScope::Disabled);
}

Routine SceneHandler::LoadEngineScene(std::string name) {
  const std::string address = Scenes::AddressOf(name);
  Log::Info("Next Scene => {}", address);
  const auto load = Scenes::Current().Load(address);
  while (!load->isDone) {
    ScreenLoading::Instance()->SetProgress(load->progress);
    co_await NextFrame();
  }
  // Gives the loaded scene one more frame before Switch goes on to search it for objects.
  co_await NextFrame();
  ScreenLoading::Instance()->SetProgress(0);
}

// Contains no wait, so bindings, conditions, director and the start of the fade-in all come in one
// go, with no frame drawn of a half-prepared scene.
void SceneHandler::EnterScene(StorySceneId previous, ISceneDirector& next) {
  const StorySceneId target = next.GetStorySceneId();
  Content::Current().ReleaseUnused();
  bindings->UpdateBindings();
  SwitchToTimeOfDay(next.InitialTimeOfDay());
  SwitchToWeather(next.InitialWeather());
  for (const auto& condition : FindAll<StorySceneCondition>(Search::IncludeInactive)) {
    // The list was made before the first activation, so an entry may be gone when its turn comes.
    if (condition) condition->Get<SceneConditional>()->Activate(condition->CheckCondition(target));
  }
  // What has just come to life starts now, as the rest of the scene has, and not after the director has staged it.
  World::Current().RunStartCallbacks();
  // Bound a second time because the conditions and start callbacks may have changed which objects
  // are there.
  bindings->UpdateBindings();

  OnEngineSceneLoaded(*bindings);
  OnStorySceneLoading(previous, target);
  SwitchToSceneDirector(next);
  OnStorySceneLoaded(next);

  if (SkipsCutscenes()) {
    if (bindings->player) SpawnPlayerAtTestingSpawnPosition();
    fading->HideBlackScreen();
  } else if (!next.SuppressSceneFadeIn()) {
    // Not awaited, so the picture fades in while the intro is already playing.
    fading->FadeInPictureCo();
  }
}

Routine SceneHandler::PlayIntro(std::string engineSceneName) {
  if (std::ranges::count(InputScopes::StackContents(), InputScope::Disabled) > 0)
    InputScopes::LeaveScope(InputScope::Disabled);
  InputScopes::EnterScope(InputScope::Cutscene);

  if (!SkipsCutscenes()) {
    // Requested and not commissioned, so the intro is missing from the dispatcher's record of
    // runs. It runs on this handler and not on the director, hence the explicit abort in
    // LeaveScene.
    const AwaitableRoutine intro(this, SceneEventDispatcher::RequestSceneEvent(engineSceneName).routine);
    currentlyRunningSceneIntroCutscene = intro;
    intro.Start();
    co_await intro;
    // A newer switch may have put its own intro here, which must not be cleared.
    if (currentlyRunningSceneIntroCutscene == intro) currentlyRunningSceneIntroCutscene = {};
    // A newer switch has taken over the input scopes, even if it has not come round to aborting the intro.
    if (intro.WasAborted() || IsSwitching()) co_return;
  }

  InputScopes::LeaveScope(InputScope::Cutscene);
  InputScopes::EnterScope(bindings->SceneInputScope());
  TouchControlsManager::Instance()->OnSceneSwitch();
}

// Stands in for the intro when cutscenes are skipped: it frees the player's body and enables his
// collider, as OpeningCutscene would. The position is set first, so that the sections and the
// camera go by where he now stands. Without a marker he stays where the scene put him.
void SceneHandler::SpawnPlayerAtTestingSpawnPosition() {
  const auto player = bindings->player;
  if (const auto marker = Find<TestingSpawnPosition>()) player->SetPosition(marker->Position());
  player->PlayerRigid->isKinematic = false;
  player->Get<Collider>()->SetEnabled(true);
  levelSectionManager->ActivatePlayerSections();
  cameraManager->BeginSchedule()
      .SkipToZoomLevel(ZoomLevel::Normal)
      .AndAfterwards()
      .SkipToPlayer()
      .AndAfterwards()
      .FollowPlayer(true)
      .Execute();
}

}  // namespace sorvane
