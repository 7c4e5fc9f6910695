/*
 * Feeds made-up keys, gamepad buttons and fingers into the game's input and checks what comes out:
 * button events, hold progress, vibration and on-screen touch controls. What a key stands for
 * depends on the scope stack in InputScopes, so most tests enter a scope before they press
 * anything. Events are written by name into one shared list and compared in order, and holds and
 * delays are measured by stepping frames. The touch tests build on the same fixture, adding a
 * player so that the scene counts as a game scene.
 */
#include "characters/PlayerController.h"
#include "dialogs/SubtitleReader.h"
#include "engine/graphics/Screen.h"
#include "engine/host/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game-support/BundleTest.h"
#include "game-support/NarrationReading.h"
#include "input/GameInput.h"
#include "input/HoldProgressTracker.h"
#include "input/InputDeviceFeatures.h"
#include "input/InputScopes.h"
#include "input/TouchControlsManager.h"
#include "persistence/SettingsManager.h"
#include "scenes/SceneBindings.h"
#include "support/TestInput.h"
#include "ui/Pause.h"

namespace sorvane {
namespace {

using namespace TestInput;
using enum InputScope;
using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public BundleTest {
 protected:
  InputTest() { Instantiate("Input"); }

  // The name is captured by value because the handler outlives this call; world is the owner of
  // the subscription.
  void Watch(InputActionButton& button, std::string name) {
    button.ButtonDown.Subscribe(&world, [=, this](const ActionEvent&) { heard.push_back(name); });
  }
  // Empties the list as it returns it, so the next comparison sees only what was heard since.
  std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

  std::vector<std::string> heard;
};

TEST_F(InputTest, OnlyAChangeOfTheHighestTokenIsAnnounced) {
  InputScopes::OnInputScopeChanged.Subscribe(&world, [&](auto previous, auto next, bool entered) {
    const auto name = [](auto scope) { return scope ? EnumName(*scope) : "none"; };
    heard.push_back(name(previous) + (entered ? " up " : " down ") + name(next));
  });
  InputScopes::AddCutsceneMarker();
  InputScopes::AddCutsceneMarker();
  // Player is entered under two cutscene markers, so the highest token stays Cutscene and nothing
  // is announced.
  InputScopes::EnterScope(Player);
  EXPECT_THAT(InputScopes::StackContents(), ElementsAre(Cutscene, Cutscene, Player));
  InputScopes::RemoveCutsceneMarker();
  // Markers are counted: with one of the two gone, the other still holds the player still.
  EXPECT_EQ(InputScopes::CurrentPlayerState(), InputState::Immobile);
  InputScopes::RemoveCutsceneMarker();
  EXPECT_EQ(InputScopes::CurrentPlayerState(), InputState::Normal);
  // A new gamepad announces the same scope again, which is the "Player up Player" entry below.
  PlugGamepad();
  // A reset is heard as two changes, down to none and then up to the new scope.
  InputScopes::ResetStackAndEnterInputScope(Disabled);
  InputScopes::SetActive(false);
  InputScopes::SetActive(true);
  EXPECT_THAT(heard, ElementsAre("none up Cutscene", "Cutscene down Player", "Player up Player", "Player down none",
                                 "none up Disabled", "Disabled down none"));

  // Leaving a scope that is not on the stack is reported as a problem.
  InputScopes::LeaveScope(Cell);
  EXPECT_THAT(log.TakeProblems(), ElementsAre(testing::HasSubstr("LeaveInputScope(Cell)")));
}

TEST_F(InputTest, OneKeyMeansWhatTheScopeSays) {
  Watch(GameInput::interactButton, "interact");
  Watch(GameInput::investigatetargetButton, "examine");
  Watch(GameInput::sayButton, "say");
  Watch(GameInput::confirmButton, "confirm");
  Watch(GameInput::cancelButton, "back");
  Watch(GameInput::togglepauseButton, "pause");
  // Each case lists what E does first and then what Escape does, as they are pressed in that
  // order. In Cell, for example, E does nothing and Escape goes back; in Disabled both are silent.
  const std::pair<InputScope, std::vector<std::string>> kCases[] = {
      {Player, {"interact", "pause"}},
      {Investigation, {"examine", "pause"}},
      {Cell, {"back"}},
      {UiOnly, {"back"}},
      {Cutscene, {"pause"}},
      {InputScope::Dialog, {"say", "pause"}},
      {Tutorial, {"confirm", "pause"}},
      {InputScope::Pause, {"back"}},
      {Disabled, {}},
  };
  for (const auto& [scope, expected] : kCases) {
    // The reset leaves this scope alone on the stack, so no earlier case can show through.
    InputScopes::ResetStackAndEnterInputScope(scope);
    Press(Key::E);
    Press(Key::Escape);
    EXPECT_EQ(TakeHeard(), expected) << EnumName(scope);
  }
}

TEST_F(InputTest, EnablingTwiceRegistersOnceAndDisablingEndsAPress) {
  InputScopes::EnterScope(Player);
  Watch(GameInput::sprintButton, "run");
  GameInput::sprintButton.ButtonUp.Subscribe(&world, [&](const ActionEvent&) { heard.push_back("walk"); });
  // The Player scope has already enabled the button, so this is the second time; a second
  // registration would make "run" be heard twice.
  GameInput::sprintButton.Enable();
  Hold(Key::Shift);
  // The scope changes while Shift is still down. "walk" must be heard once in all, not once for
  // the change and again for the release.
  InputScopes::EnterScope(Investigation);
  Release(Key::Shift);
  EXPECT_THAT(TakeHeard(), ElementsAre("run", "walk"));

  InputScopes::LeaveScope(Investigation);
  GameInput::sprintButton.Disable();
  Hold(Key::Shift);
  // Reading the button directly still sees the key after Disable; only its events fall silent.
  EXPECT_TRUE(GameInput::sprintButton.WasPressed());
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(InputTest, AHoldTakesOneUnscaledSecondAndStartsOverWhenLetGo) {
  InputScopes::EnterScope(Tutorial);
  // With game time standing still, progress can come only from unscaled time.
  Time::SetScale(0);
  float progress = -1;
  int completions = 0;
  // The same owner registers again on the same button just below, which replaces this listener; if
  // both were kept, the completed hold would run FAIL.
  GameInput::AddProgressListener(GameInput::confirmButton, &world, [] { FAIL() << "it was replaced"; }, [](float) {});
  GameInput::AddProgressListener(
      GameInput::confirmButton, &world, [&] { ++completions; }, [&](float value) { progress = value; });
  Step();
  Hold(GamepadButton::South);
  StepSeconds(0.6);
  EXPECT_NEAR(progress, 0.6, 0.02);
  Release(GamepadButton::South);
  EXPECT_EQ(progress, 0);
  // A finger anywhere on the screen holds the confirm button here. Had the first 0.6 seconds been
  // kept, 0.9 more would make 1.5 and complete the hold.
  FingerDown({5, 5});
  StepSeconds(0.9);
  EXPECT_EQ(completions, 0);
  // 2.9 seconds in one go still complete once: a hold does not start again until it is let go.
  StepSeconds(2);
  EXPECT_EQ(completions, 1);
}

// Of two listeners on one button, the latest gets the hold. Removing the older leaves a running
// hold alone; removing the latest ends it, and the older takes over from the next hold.
TEST_F(InputTest, AListenerThatGoesEndsOnlyAHoldOfItsOwn) {
  InputScopes::EnterScope(Tutorial);
  struct Case {
    const char* name;
    bool olderGoes;
    std::vector<std::string> afterTheFirstHold, afterTheSecondHold;
  };
  for (const Case& each : {Case{"the older goes", true, {"latest"}, {"latest", "latest"}},
                           Case{"the latest goes", false, {}, {"older"}}}) {
    SCOPED_TRACE(each.name);
    std::vector<std::string> completed;
    float latestProgress = 0;
    Tracked older, latest;
    GameInput::AddProgressListener(
        GameInput::confirmButton, &older, [&] { completed.push_back("older"); }, [](float) {});
    GameInput::AddProgressListener(
        GameInput::confirmButton, &latest, [&] { completed.push_back("latest"); },
        [&](float value) { latestProgress = value; });
    Step();
    Hold(GamepadButton::South);
    StepSeconds(0.5);
    // Removed halfway: 0.5 and 0.6 seconds make 1.1, enough to complete the hold if it survives
    // the removal.
    GameInput::RemoveProgressListener(GameInput::confirmButton, each.olderGoes ? &older : &latest);
    StepSeconds(0.6);
    Release(GamepadButton::South);
    EXPECT_EQ(completed, each.afterTheFirstHold);
    if (each.olderGoes) EXPECT_EQ(latestProgress, 0) << "the hold was let go";
    Hold(GamepadButton::South);
    StepSeconds(1.1);
    Release(GamepadButton::South);
    EXPECT_EQ(completed, each.afterTheSecondHold);
    // One of the two was already removed during the hold, so this also removes a listener that is
    // no longer there.
    for (const Tracked* owner : {&older, &latest}) GameInput::RemoveProgressListener(GameInput::confirmButton, owner);
  }
}

TEST_F(InputTest, AnActionsOwnHoldIsTrackedUntilAScopeTakesTheActionAway) {
  // The last value is the action's own hold time in seconds, so one second of holding gives a
  // progress of 0.5.
  Action& action = Actions::Current().Define({200, "Skip", {"DialogActions"}, {{Key::K}}, 2});
  InputScopes::EnterScope(InputScope::Dialog);
  const auto tracker = Spawn<HoldInteractionProgressTracker>();
  tracker->TrackedAction = action;
  float progress = -1;
  tracker->OnUpdateProgress.Subscribe(&world, [&](float value) { progress = value; });
  Step();
  Hold(Key::K);
  StepSeconds(1);
  EXPECT_NEAR(progress, 0.5, 0.02);
  // Pause lies on top and Dialog stays on the stack, so the tracker remains. The reset to Player
  // below takes Dialog away, and the tracker destroys itself with it.
  InputScopes::EnterScope(InputScope::Pause);
  Step();
  EXPECT_TRUE(tracker);
  InputScopes::ResetStackAndEnterInputScope(Player);
  Step();
  EXPECT_FALSE(tracker);
}

TEST_F(InputTest, ALooseCableIsReportedOnceASecond) {
  // Returns the running total of reports, as the log is not emptied between calls. The final step
  // lets the disconnection be handled.
  const auto reportsAfter = [&](int frames) {
    Input::Current().Post(GamepadConnectedEvent{});
    Step(frames);
    Input::Current().Post(GamepadDisconnectedEvent{});
    Step();
    return std::ranges::count(log.infos, "Disconnection popup should show");
  };
  EXPECT_EQ(reportsAfter(70), 1);
  // This disconnection is handled 60 frames after the reported one (59 and the final step) and is
  // still too soon; the next comes 62 frames after it and is reported.
  EXPECT_EQ(reportsAfter(59), 1);
  EXPECT_EQ(reportsAfter(1), 2);
}

TEST_F(InputTest, VibrationRestsDuringAPauseAndObeysTheSetting) {
  const auto features = InputDeviceFeatures::Instance();
  const auto speed = [] { return Input::Current().MotorSpeeds().x; };
  Press(GamepadButton::South);
  sorvane::Pause::OnGamePauseStateChanged(true);
  // Started during the pause, the vibration is remembered rather than dropped: the motor stays at
  // 0 and runs at 0.5 once the pause ends.
  features->StartVibrating(0.5f);
  EXPECT_EQ(speed(), 0);
  sorvane::Pause::OnGamePauseStateChanged(false);
  EXPECT_EQ(speed(), 0.5f);

  GameSettings settings;
  settings.controls.controllerVibration = false;
  // Confirming the setting stops a vibration that is already running.
  SettingsManager::OnGameSettingsConfirmed(settings);
  EXPECT_EQ(speed(), 0);
}

class TouchTest : public InputTest {
 protected:
  TouchTest() {
    // Only its being there matters, so it is never woken.
    Object& player = Object::Create("Player");
    player.SetActive(false);
    Spawn<SceneBindings>()->player = player.Add<PlayerController>();
    InputScopes::EnterScope(Player);
  }

  // Hidden controls stay in the scene with an alpha of 0, so looking for the object alone would
  // not tell.
  static bool IsShown(std::string_view name) { return FindObject(name)->Get<Image>()->color.a > 0; }
  static Vec2 At(std::string_view name) { return CentreOf(*FindObject(name)); }
};

TEST_F(TouchTest, TheControlsShowForAFingerInTheirScopesOfAGameScene) {
  EXPECT_FALSE(IsShown("Touch stick"));
  Tap({600, 400});
  EXPECT_TRUE(IsShown("Touch stick"));
  EXPECT_FALSE(IsShown("Touch back"));
  InputScopes::EnterScope(UiOnly);
  EXPECT_FALSE(IsShown("Touch stick"));
  EXPECT_TRUE(IsShown("Touch back"));
  Press(Key::W);
  EXPECT_FALSE(IsShown("Touch back"));
  // Without a player this is no game scene, and a tap no longer brings the controls back.
  SceneBindings::Instance()->player = {};
  Tap({600, 400});
  EXPECT_FALSE(IsShown("Touch back"));
}

TEST_F(TouchTest, OneFingerWalksWhileAnotherRunsAndInteracts) {
  Watch(GameInput::interactButton, "interact");
  FingerDown(At("Touch stick"), 1);
  // The push is 60 to the left and only 15 upwards; the small part is ignored, which gives -1
  // across and 0 up.
  FingerMove(At("Touch stick") + Vec2(-60, 15), 1);
  Tap(At("Touch sprint"), 2);
  Tap(At("Touch interact"), 2);
  EXPECT_EQ(GameInput::movexButton.AxisValue(), -1);
  EXPECT_EQ(GameInput::moveyButton.AxisValue(), 0);
  EXPECT_THAT(heard, ElementsAre("interact"));

  // The finger stays on the stick through the cutscene and is lifted only afterwards; the walking
  // must still end.
  InputScopes::AddCutsceneMarker();
  Step(5);
  InputScopes::RemoveCutsceneMarker();
  FingerUp(1);
  Step(3);
  EXPECT_EQ(GameInput::movexButton.AxisValue(), 0);
  EXPECT_TRUE(GameInput::sprintButton.IsHeld()) << "the toggle outlasts a cutscene";
  // Sprint by touch is a toggle with no finger to let go of, so a scene switch has to clear it.
  TouchControlsManager::Instance()->OnSceneSwitch();
  Step(3);
  EXPECT_FALSE(GameInput::sprintButton.IsHeld());
}

TEST_F(TouchTest, NoControlLiesOverTheNarrationsStripAndItsLongLinesAreRead) {
  Instantiate("Words");
  log.TakeProblems();  // Missing dialogues are for the content check to find.
  const auto reader = Instantiate("Subtitles")->Get<SubtitleReader>();
  reader->ShowCustomSubtitles(
      "Words of narration that run as wide as the strip lets them, the whole way, and on to a second line.", 20);
  // A tap brings the touch controls up; without it the loop below would skip every one of them as
  // hidden.
  Tap({600, 400});
  for (const Vec2i& size : {Vec2i{1280, 720}, Vec2i{2400, 1080}}) {
    Screen::SetSize(size);
    for (const InputScope scope : {Player, Investigation, Sitting, RingingCell, Cutscene}) {
      InputScopes::EnterScope(scope);
      // One frame lets the layout follow the new size and scope before anything is measured.
      Step();
      const Rect strip = ScreenRectOf(*reader->ScrollingText()->object.Parent());
      for (const char* name : {"Touch stick", "Touch interact", "Touch sprint", "Touch cell", "Touch pause"}) {
        if (IsShown(name)) {
          EXPECT_FALSE(ScreenRectOf(*FindObject(name)).Overlaps(strip))
              << name << " in " << EnumName(scope) << " at " << size.x << "x" << size.y;
        }
      }
      InputScopes::LeaveScope(scope);
    }
  }
  // Both lines are whole in the strip a few seconds in, and stand a second there.
  Screen::SetSize({1280, 720});
  StepSeconds(9);
  NarrationReading reading;
  // Watches one second frame by frame; each line must be readable for 0.9 of it, which leaves a
  // little room at the edges.
  for (int frame = 0; frame < kFramesPerSecond; ++frame, Step()) reading.Watch(1. / kFramesPerSecond);
  ASSERT_EQ(reading.narrations.size(), 1);
  EXPECT_THAT(reading.narrations.front().lines,
              testing::Each(testing::Field(&NarrationReading::Line::seconds, testing::Ge(0.9))));
}

}  // namespace
}  // namespace sorvane
