/*
 * Runs scene switches frame by frame on the street fixture and checks them by what they leave
 * behind: the scenes entered, the stack of input scopes, the events raised, the pop-up's text. The
 * first tests cover requests that overlap a fade, a pause, a cutscene or each other. The middle
 * ones cover what follows a switch, such as conditional objects, lights, camera borders and the
 * order of events. The last ones make a step of a switch throw and follow the way back to the main
 * menu. SwitchTo only asks for a switch; the tests must step the game until it is over before they
 * look at `entered`.
 */
#include "scenes/SceneHandler.h"

#include "cameras/CameraManager.h"
#include "cameras/FadeSettings.h"
#include "cameras/Fading.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game-support/StreetTest.h"
#include "localization/LocalizedUiText.h"
#include "persistence/GameMetadata.h"
#include "persistence/GameState.h"
#include "persistence/SavegameManager.h"
#include "scenes/LevelSectionManager.h"
#include "scenes/SceneConditions.h"
#include "scenes/SceneEventTrigger.h"
#include "scenes/ScreenLoading.h"
#include "scenes/TestingVariables.h"
#include "scenes/TimeOfDayAdjusters.h"
#include "support/BlockedFile.h"
#include "ui/ErrorMessageUi.h"

namespace sorvane {
namespace {

using testing::ElementsAre;
using enum StorySceneId;

class Switching : public StreetTest {
 protected:
  // Subscribes under `&log`, the key that the tests use for their own listeners too. They
  // unsubscribe it from other events only, so this record goes on through a whole test.
  Switching() {
    SceneHandler::OnStorySceneLoaded.Subscribe(
        &log, [this](ISceneDirector& next) { entered.push_back(next.GetStorySceneId()); });
  }
  static void SwitchTo(StorySceneId scene, bool reload = false) {
    SceneHandler::Instance()->SwitchToStoryScene(scene, FadeSettings::FadeWithoutAudio, reload);
  }

  // The scenes whose loading was completed, in order; a switch that is dropped or fails on the way
  // adds nothing. Tests with several rounds clear it in between.
  std::vector<StorySceneId> entered;
};

// The marker is added five steps into the switch, when the old scene is already on its way out. If
// it outlived that scene, the input would stay with the cutscene and BecomesFree would fail.
TEST_F(Switching, AMarkerAddedDuringTheFadeDoesNotLockTheNextScene) {
  SwitchTo(I3);
  Step(5);
  InputScopes::AddCutsceneMarker();
  EXPECT_TRUE(BecomesFree());
  EXPECT_THAT(entered, ElementsAre(I3));
  EXPECT_TRUE(player) << "a loaded engine scene is not loaded again";

  // With `reload` the engine scene is built anew although it is the same one, so the old player is
  // destroyed and the reference to it turns empty.
  SwitchTo(I3, true);
  EXPECT_TRUE(BecomesFree());
  EXPECT_FALSE(player);
}

// Two rules at once: a request for the scene already being switched to vanishes, and one for a
// different scene is kept until the running switch is over. Hence I3 is entered once, then
// ProfileSelection.
TEST_F(Switching, ARepeatedRequestIsDroppedAndAnotherWaitsItsTurn) {
  SwitchTo(I3);
  Step(5);
  SwitchTo(I3);
  SwitchTo(ProfileSelection);
  StepSeconds(15);
  EXPECT_THAT(entered, ElementsAre(I3, ProfileSelection));
  EXPECT_THAT(InputScopes::StackContents(), ElementsAre(InputScope::UiOnly));
}

// The first Escape pauses and the second goes on. The request made in between is neither carried
// out during the five seconds of pause nor lost.
TEST_F(Switching, ARequestWaitsForTheEndOfThePause) {
  host.Press(Key::Escape);
  SwitchTo(I3);
  StepSeconds(5);
  EXPECT_THAT(entered, ElementsAre());
  host.Press(Key::Escape);
  ASSERT_TRUE(BecomesFree());
  StepSeconds(10);
  EXPECT_THAT(entered, ElementsAre(I3));
}

// Here the later request is dropped rather than queued, unlike the one for ProfileSelection in the
// test above: once the game is leaving for the menu, a story scene asked for by a director still
// running must not pull the player back.
TEST_F(Switching, ADirectorThatRunsOnCannotUndoQuitting) {
  InputScopes::AddCutsceneMarker();
  SwitchTo(ProfileSelection);
  Step(5);
  InputScopes::RemoveCutsceneMarker();
  SwitchTo(I3);
  StepSeconds(15);
  EXPECT_THAT(entered, ElementsAre(ProfileSelection));
}

TEST_F(Switching, AnObjectIsOnWhileAllItsConditionsHold) {
  Object& puddle = Object::Create("Puddle");
  puddle.Add<SceneConditional>();
  puddle.Add<StorySceneCondition>()->activeInStoryScenes = {I3};
  puddle.Add<WeatherSceneCondition>()->rain = true;
  puddle.Add<TimeOfDaySceneCondition>()->night = true;
  puddle.Add<GameStateSceneCondition>()->gameStateVariables = {"bGotCox"};

  // Only the flag differs between the two rounds, so the other conditions must already hold in I3
  // for the second one to switch the puddle on. The puddle survives both switches because neither
  // reloads the engine scene.
  for (const bool flag : {false, true}) {
    GameState::Current()->bGotCox = flag;
    SwitchTo(I3);
    ASSERT_TRUE(BecomesFree());
    EXPECT_EQ(puddle.IsActive(), flag);
  }
  // Weather and hour are changed without a switch, and the puddle is checked without a step in
  // between: the conditions must be evaluated within the call itself.
  const auto handler = SceneHandler::Instance();
  handler->SwitchToWeather(Weather::Clear);
  EXPECT_FALSE(puddle.IsActive());
  handler->SwitchToWeather(Weather::Rain);
  EXPECT_TRUE(puddle.IsActive());
  handler->SwitchToTimeOfDay(TimeOfDay::Dawn);
  EXPECT_FALSE(puddle.IsActive());
}

// A trigger of the scene that is being left may still be used while the next one loads.
TEST_F(Switching, AConditionAskedBetweenTwoDirectorsDoesNotHoldAndIsNotUsedUp) {
  // Both the scene being left and the one being entered are listed, so a refusal in between can
  // only come from there being no active director. That refusal must not use the condition up: it
  // holds once afterwards, and then no more.
  SceneEventCondition condition;
  condition.storyScenes = {SceneHandler::Instance()->CurrentStoryScene(), I3};
  SwitchTo(I3, true);
  ASSERT_TRUE(StepUntil([] { return !SceneHandler::Instance()->ActiveSceneDirector(); }));
  EXPECT_FALSE(condition.Evaluate());
  ASSERT_TRUE(BecomesFree());
  EXPECT_TRUE(condition.Evaluate());
  EXPECT_FALSE(condition.Evaluate());
}

TEST_F(Switching, ALightBlendsToItsNewHourAndNoFurther) {
  Object& lamp = Object::Create("Lamp");
  const auto light = lamp.Add<Light2D>();
  const auto adjuster = lamp.Add<SeamlessLightAdjuster>();
  // The intensity goes from 1 down to 0.2. The 0.62 expected on the way fits 0.05 of the 0.105
  // seconds: 1 - 0.8 * 0.05 / 0.105 = 0.619. The ten further steps run past the end, where a blend
  // that is not held at its target would fall below 0.2.
  adjuster->settings =
      std::make_shared<const LightSettings>(LightSettings{{kWhite, 1}, {{TimeOfDay::Night, {kWhite, 0.2f}}}});
  adjuster->transitionTime = 0.105f;
  adjuster->TransitionTo(TimeOfDay::Night);
  Step(2);
  EXPECT_NEAR(light->intensity, 0.62f, 0.02f);
  Step(10);
  EXPECT_FLOAT_EQ(light->intensity, 0.2f);
}

TEST_F(Switching, TheActiveSectionsBoundTheCamera) {
  const auto sections = LevelSectionManager::Instance();
  const auto borders = [&] { return Vec2(sections->LeftCameraBorder, sections->RightCameraBorder); };
  // With s for CameraSize(Normal) * 16 / 9, the borders expected below come to 80 + s and 120 - s.
  // They span both sections, as SetSpecificSection adds one and keeps the other.
  const float margin = CameraSize(ZoomLevel::Normal) * 16 / 9 - 2;
  sections->SetSectionsAtPlaceActive({90, 1});
  sections->SetSpecificSection(2, true);
  EXPECT_LT(Distance(borders(), Vec2(82 + margin, 118 - margin)), 1e-3);

  // Now a single section is left and the view is wider than it. Both borders meet at 91, where
  // otherwise the left one would pass the right one.
  sections->SetSpecificSingleSectionActive(1);
  sections->UpdateCameraBorders(ZoomLevel::Superwide);
  EXPECT_EQ(borders(), Vec2(91, 91)) << "a room narrower than the view is centred";
}

TEST_F(Switching, ItSavesFirstAndThenTellsOfEachStageInOrder) {
  std::vector<std::string> stages;
  const auto note = [&](auto& event, const char* name) {
    event.Subscribe(&log, [&stages, name](auto&&...) { stages.push_back(name); });
  };
  note(SavegameManager::OnWriteCompleted, "saved");
  note(SceneHandler::OnBeforeSwitchingScene, "before");
  note(SceneHandler::OnTimeOfDayChanged, "time");
  note(SceneHandler::OnWeatherChanged, "weather");
  note(SceneHandler::OnEngineSceneLoaded, "place");
  note(SceneHandler::OnStorySceneLoading, "loading");
  note(SceneHandler::OnStorySceneLoaded, "loaded");
  SwitchTo(I3);
  EXPECT_TRUE(ScreenLoading::Instance()->sceneisLoading());
  ASSERT_TRUE(BecomesFree());
  EXPECT_FALSE(ScreenLoading::Instance()->sceneisLoading());
  // An event may be raised several times in a row, which counts as one stage. Only neighbours are
  // merged, so a stage that came back later would still break the order.
  stages.erase(std::unique(stages.begin(), stages.end()), stages.end());
  EXPECT_THAT(stages, ElementsAre("saved", "before", "time", "weather", "place", "loading", "loaded"));

  stages.clear();
  SwitchTo(ProfileSelection);
  // Saving comes before "before", as seen above, so a save would already have been noted here.
  EXPECT_THAT(stages, ElementsAre("before")) << "a menu is no place to go on from";
}

TEST_F(Switching, OneBegunDuringAnIntroNeverGivesThePlayerControlOfThatScene) {
  SwitchTo(I3);
  ASSERT_TRUE(StepUntil([] { return InputScopes::ActiveScope() == InputScope::Cutscene; }));
  SwitchTo(ProfileSelection);
  // A correct run waits out the full ten seconds, since the player's scope must not turn up even
  // for a moment.
  EXPECT_FALSE(StepUntil([] { return std::ranges::count(InputScopes::StackContents(), InputScope::Player) > 0; }, 10));
  EXPECT_THAT(InputScopes::StackContents(), ElementsAre(InputScope::UiOnly));
}

TEST_F(Switching, OneWhoseStepFailsTakesThePlayerToTheMainMenuAndSaysSo) {
  // What is thrown by a listener that is not a standard exception goes past the fence round listeners.
  const auto throwOnce = [this](auto& event) {
    // Unsubscribes before it throws, because the switch to the main menu that follows raises the
    // same event and has to get through.
    event.Subscribe(&log, [&event, this](auto&&...) {
      event.Unsubscribe(&log);
      throw 42;
    });
  };
  const std::pair<const char*, std::function<void()>> spoilers[] = {
      // The autosave throws with this switch on, and a blocked file makes it fail.
      {"leaving, with a standard exception",
       [this] {
         TestingVariables::Instance()->Settings.bThrowSavegameExceptions = true;
         TestingVariables::Instance()->Settings.bSuppressSavegameErrorPopups = true;
         BlockWritesTo(dataFolder.path / "Sorvane/saveData");
       }},
      {"leaving, with another kind", [&] { throwOnce(SceneHandler::OnBeforeSwitchingScene); }},
      // A condition that has nothing to switch on or off.
      {"entering, with a standard exception",
       [] { Object::Create("Sign").Add<StorySceneCondition>()->activeInStoryScenes = {I3}; }},
      {"entering, with another kind", [&] { throwOnce(SceneHandler::OnStorySceneLoading); }},
  };
  const auto errorMessage = [] { return Find<ErrorMessageUi>(Search::IncludeInactive); };
  for (const auto& [step, spoil] : spoilers) {
    SCOPED_TRACE(step);
    spoil();
    entered.clear();
    SwitchTo(I3);
    ASSERT_TRUE(StepUntil([&] { return errorMessage()->errorMessagePanel->IsActiveSelf(); }));
    EXPECT_FALSE(SceneHandler::Instance()->IsSwitching());
    EXPECT_EQ(SceneHandler::Instance()->CurrentStoryScene(), MainMenu);
    EXPECT_THAT(entered, ElementsAre(MainMenu));
    EXPECT_THAT(errorMessage()->txtErrorMessage->text, testing::HasSubstr("back to the main menu"));
    EXPECT_EQ(errorMessage()->txtTitle->StrRefId(), "ui.error.switch-title");
    EXPECT_THAT(log.TakeProblems(), testing::Contains(testing::HasSubstr("The switch to I3 failed")));

    errorMessage()->Btn_Close();
    EXPECT_TRUE(StepUntil([] { return InputScopes::StackContents() == std::vector{InputScope::UiOnly}; }));
    EXPECT_FALSE(ScreenLoading::Instance()->sceneisLoading());
    EXPECT_EQ(Time::Scale(), 1);

    // From the menu the game goes on where the savegame stands.
    TestingVariables::Instance()->Settings = {};
    // Removes the folder that BlockWritesTo put in the way; in the other cases there is none and
    // this does nothing.
    std::filesystem::remove_all(TemporaryPathFor(dataFolder.path / "Sorvane/saveData"));
    entered.clear();
    SwitchTo(I3);
    EXPECT_TRUE(BecomesFree());
    EXPECT_THAT(entered, ElementsAre(I3));
    EXPECT_EQ(GameMetadata::Current()->lastStoryScene, I3);
    log.TakeProblems();
  }
}

TEST_F(Switching, WhatThePopUpIsToldWhileItIsOpenFollowsInTurnAndOnce) {
  const auto popUp = Find<ErrorMessageUi>(Search::IncludeInactive);
  const auto unwritten = [] {
    SavegameManagerException error(SavegameManagerException::ErrorCode::OutOfSpace);
    error.action = SavegameAction::WriteSavegame;
    SavegameManager::OnWriteError(0, error);
  };
  const auto notice = [&] { popUp->ShowNotice("A notice.\n"); };
  const std::tuple<const char*, std::function<void()>, const char*> cases[] = {
      // As the scene loads, what it reads tells of a damaged file, and then it fails.
      {"a scene that cannot be reached",
       [&] {
         // Throws for I3 alone, so that the fallback to the main menu succeeds.
         SceneHandler::OnStorySceneLoading.Subscribe(&log, [&](StorySceneId, StorySceneId target) {
           if (target != I3) return;
           notice();
           throw 42;
         });
         SwitchTo(I3);
         EXPECT_TRUE(StepUntil([] { return SceneHandler::Instance()->CurrentStoryScene() == MainMenu; }));
         EXPECT_TRUE(StepUntil([] { return !SceneHandler::Instance()->IsSwitching(); }));
         SceneHandler::OnStorySceneLoading.Unsubscribe(&log);
       },
       "brought you back to the main menu"},
      {"a savegame that cannot be written, shown again as the slots ask for it",
       [&] {
         // The same error is reported while the notice is open and then asked for again, yet it
         // may follow the notice only once.
         notice();
         Step();
         unwritten();
         popUp->ShowLastError();
       },
       "the disk is full"},
  };
  for (const auto& [what, tell, words] : cases) {
    SCOPED_TRACE(what);
    tell();
    Step(5);
    std::vector<std::string> told;
    // Closes one message after another and gives the next a step to appear. The limit of four ends
    // the loop if a message keeps coming back.
    for (; popUp->errorMessagePanel->IsActiveSelf() && told.size() < 4; Step()) {
      told.push_back(popUp->txtErrorMessage->text);
      popUp->Btn_Close();
    }
    EXPECT_THAT(told, ElementsAre("A notice.\n", testing::HasSubstr(words)));
    EXPECT_FALSE(popUp->errorMessagePanel->IsActiveSelf());
    log.TakeProblems();
  }
}

TEST_F(Switching, OneThatCannotEndAtTheMainMenuDoesNotSayItDid) {
  // Not a standard exception, so that it goes past the fence round listeners, at every switch to these scenes.
  const auto failOn = [this](std::vector<StorySceneId> targets) {
    // Unlike throwOnce above, this stays subscribed and throws each time, so the fallback fails
    // too. It holds its own copy of the targets, as it outlives the call to failOn.
    SceneHandler::OnStorySceneLoading.Subscribe(&log, [targets](StorySceneId, StorySceneId target) {
      if (std::ranges::count(targets, target) > 0) throw 42;
    });
  };
  const std::tuple<const char*, std::vector<StorySceneId>, StorySceneId, const char*> cases[] = {
      {"the scene, and the main menu after it", {I3, MainMenu}, I3, "nor bring you back to the main menu"},
      {"the main menu itself", {MainMenu}, MainMenu, "could not open the main menu"},
  };
  const auto errorMessage = [] { return Find<ErrorMessageUi>(Search::IncludeInactive); };
  for (const auto& [failing, targets, target, words] : cases) {
    SCOPED_TRACE(failing);
    failOn(targets);
    SwitchTo(target);
    ASSERT_TRUE(StepUntil([&] { return errorMessage()->errorMessagePanel->IsActiveSelf(); }));
    Step(5);
    EXPECT_FALSE(SceneHandler::Instance()->IsSwitching());
    EXPECT_THAT(errorMessage()->txtErrorMessage->text, testing::HasSubstr(words));
    EXPECT_THAT(errorMessage()->txtErrorMessage->text, testing::Not(testing::HasSubstr("brought you back")));
    EXPECT_EQ(errorMessage()->txtTitle->StrRefId(), "ui.error.switch-title");
    EXPECT_THAT(log.TakeProblems(), testing::Contains(testing::HasSubstr("The switch to MainMenu failed")));

    errorMessage()->Btn_Close();
    // Must go before the next switch, or I3 would fail again in the first case. I3 then has to
    // open although the main menu was never reached.
    SceneHandler::OnStorySceneLoading.Unsubscribe(&log);
    entered.clear();
    SwitchTo(I3);
    EXPECT_TRUE(BecomesFree());
    EXPECT_THAT(entered, ElementsAre(I3));
    log.TakeProblems();
  }
}

}  // namespace
}  // namespace sorvane
