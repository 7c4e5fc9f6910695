
/*
 * Plays the detective's street scene through key presses, taps and direct calls, and checks the
 * investigation mode, the number pad, the objectives and the prompts in the world. The mode and
 * the pad both work through the scope stack, so many tests end by checking that only Player is
 * left there or on top. Found clues and open objectives are read from the current GameCell, and
 * story events from the list the fixture hears. Fades, sounds and banners take time, so the tests
 * step on before they look again.
 */
#include "cameras/FadeSettings.h"
#include "dialogs/DialogCanvasContainer.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game-support/DetectiveStreetTest.h"
#include "input/ControlScheme.h"
#include "input/GameInput.h"
#include "input/InputScopes.h"
#include "investigation/Investigatable.h"
#include "investigation/InvestigationController.h"
#include "investigation/NumberPad.h"
#include "investigation/NumberPadManager.h"
#include "investigation/ObjectiveManager.h"
#include "persistence/GameCell.h"
#include "scenes/SceneHandler.h"
#include "ui/WSPrompt.h"

namespace sorvane {
namespace {

using testing::Contains;
using testing::ElementsAre;

class InvestigationTest : public DetectiveStreetTest {
 protected:
  // The half second lets the next toggle through: one that follows too soon is refused, as the
  // test of two quick presses shows.
  void Toggle() {
    host.Press(Key::C);
    StepSeconds(0.5);
  }

  Ref<InvestigationController> controller = InvestigationController::Instance();
  Ref<Investigatable> boot = Shown("Boot").Get<Investigatable>(), glass = Shown("Glass").Get<Investigatable>();
};

TEST_F(InvestigationTest, OtherScopesLieOverTheModeSuspendItOrEndIt) {
  // "during" is whether the mode is on while the other scope is entered, "after" whether it is on
  // once that scope has been left. RingingCell suspends the mode and gives it back, while Cutscene
  // and Dialog end it for good.
  const struct {
    InputScope scope;
    bool during, after;
  } scopes[] = {{InputScope::Tutorial, true, true},
                {InputScope::UiOnly, true, true},
                {InputScope::RingingCell, false, true},
                {InputScope::Cutscene, false, false},
                {InputScope::Dialog, false, false}};
  for (const auto& [scope, during, after] : scopes) {
    // Cases that keep the mode leave it on for the next one, where another toggle would switch it
    // off.
    if (!controller->IsInvestigationModeActive) Toggle();
    InputScopes::EnterScope(scope);
    EXPECT_EQ(controller->IsInvestigationModeActive, during) << EnumName(scope);
    InputScopes::LeaveScope(scope);
    StepSeconds(0.5);
    EXPECT_EQ(controller->IsInvestigationModeActive, after) << EnumName(scope);
    EXPECT_EQ(boot->IsAvailable(), after) << EnumName(scope);
  }
  // The last case ended the mode, so its own scope must have left the stack as well.
  EXPECT_THAT(InputScopes::StackContents(), ElementsAre(InputScope::Player));
}

TEST_F(InvestigationTest, TheToggleIsRefusedWhenPreventedTooSoonOrUnderACutscene) {
  host.Press(Key::C);
  // The second press comes at once and is refused; otherwise it would switch the mode off again.
  host.Press(Key::C);
  EXPECT_TRUE(controller->IsInvestigationModeActive);
  // Had this no effect, the two toggles below would cancel out and leave the mode on, as it is
  // now.
  controller->SetPreventInvestigationMode(true);
  StepSeconds(0.5);
  Toggle();
  Toggle();
  EXPECT_FALSE(controller->IsInvestigationModeActive);

  controller->SetPreventInvestigationMode(false);
  InputScopes::AddCutsceneMarker();
  // Called directly, past the key, so the refusal under the cutscene marker is the controller's
  // own.
  controller->OnToggleInvestigationMode();
  InputScopes::RemoveCutsceneMarker();
  EXPECT_FALSE(controller->IsInvestigationModeActive);
}

TEST_F(InvestigationTest, TheModeOutlastsTheRescopingForANewGamepad) {
  Toggle();
  InputScopes::Rescope();
  EXPECT_TRUE(controller->IsInvestigationModeActive);
  StepSeconds(0.5);
  Toggle();
  // A single toggle brings the stack back to Player alone, so the rescoping has not left a second
  // entry for the mode.
  EXPECT_THAT(InputScopes::StackContents(), ElementsAre(InputScope::Player));
}

TEST_F(InvestigationTest, ASceneSwitchEndsTheMode) {
  Toggle();
  // The reset clears the stack without the mode being left first, so the controller has to notice
  // that its scope has gone.
  InputScopes::ResetStackAndEnterInputScope(InputScope::Disabled);
  EXPECT_FALSE(controller->IsInvestigationModeActive);
}

TEST_F(InvestigationTest, TheTargetWrapsAndPassesOnWhenItsObjectGoes) {
  Toggle();
  EXPECT_TRUE(boot->GetHighlightStatus());
  // With two targets, a step from the first one wraps round to the other.
  host.Press(Key::Q);
  EXPECT_TRUE(glass->GetHighlightStatus() && !boot->GetHighlightStatus());
  // Switching the highlighted object off must hand the highlight on at once, without a key.
  glass->object.SetActive(false);
  EXPECT_TRUE(boot->GetHighlightStatus());
  // Now no target is left. Stepping and examining must do nothing, and no clue may be recorded;
  // boot is empty from here on and must not be used.
  boot->object.DestroyNow();
  host.Press(Key::Tab);
  host.Press(Key::E);
  EXPECT_TRUE(GameCell::Current()->Clues.locations.empty());
}

TEST_F(InvestigationTest, AnEventFiresOnceUntilItIsReset) {
  Toggle();
  for (int clicks = 0; clicks < 4; ++clicks) glass->InvestigatableClicked();
  // Before the reset, four clicks raise the event once. After it, with both flags true, four
  // clicks raise the new event twice.
  glass->ResetSceneEvent(true, true, "again");
  for (int clicks = 0; clicks < 4; ++clicks) glass->InvestigatableClicked();
  EXPECT_THAT(HeardEvents(), ElementsAre("found-glass", "again", "again"));
}

TEST_F(InvestigationTest, ThePadTakesEightDigitsAndLetsGoOfTheInputWhenDisallowed) {
  const auto pad = Find<NumberPadManager>();
  // The key does nothing until the pad has been allowed.
  host.Press(Key::N);
  EXPECT_FALSE(pad->IsNumberPadOpen());
  pad->AllowNumberPad();
  host.Press(Key::N);
  // Presses 0 to 9 in order; the display keeps the first eight, and 8 and 9 are refused.
  for (int digit = 0; digit < 10; ++digit) host.Press(DigitKey(digit));
  EXPECT_EQ(TextOf("Digits"), "01234567");
  // The pad is still open here. Disallowing it must also leave its input scope, or the player
  // could not move on.
  pad->DisallowNumberPad();
  EXPECT_EQ(InputScopes::ActiveScope(), InputScope::Player);
}

TEST_F(InvestigationTest, ByKeyboardBackspaceTakesADigitBackAndEscapeCloses) {
  const auto pad = Find<NumberPadManager>();
  pad->AllowNumberPad();
  host.Press(Key::N);
  host.Press(Key::Backspace);
  EXPECT_TRUE(pad->IsNumberPadOpen()) << "an empty pad stays open";
  // 5, 0, 3, 9, then one digit back and 1, which leaves 5031.
  for (const Key key : {Key::Digit5, Key::Digit0, Key::Digit3, Key::Digit9, Key::Backspace, Key::Digit1})
    host.Press(key);
  EXPECT_EQ(TextOf("Digits"), "5031");
  host.Press(Key::Escape);
  EXPECT_FALSE(pad->IsNumberPadOpen());
  EXPECT_EQ(InputScopes::ActiveScope(), InputScope::Player) << "Escape closes the pad, and does not pause as well";
  host.Press(Key::N);
  // Closing with Escape keeps the digits for the next time the pad is opened.
  EXPECT_EQ(TextOf("Digits"), "5031");
}

TEST_F(InvestigationTest, ByKeyboardEnterAndBackspaceWorkAnOpenPadAndPressOrGoBackElsewhere) {
  std::vector<std::string> heard;
  // Enter and Backspace are each shared by two actions: Enter submits or sends, Backspace goes
  // back or deletes a digit. The scope decides which one is heard.
  const std::pair<InputActionButton*, const char*> actions[] = {{&GameInput::submitButton, "press selected"},
                                                                {&GameInput::cancelButton, "go back"},
                                                                {&GameInput::sendNumberButton, "send"},
                                                                {&GameInput::deleteDigitButton, "take back"}};
  for (const auto& [button, name] : actions) {
    button->ButtonDown.Subscribe(&world, [&heard, name](const ActionEvent&) { heard.emplace_back(name); });
  }
  const auto pad = Find<NumberPadManager>();
  pad->AllowNumberPad();
  host.Press(Key::N);
  // Backspace takes the 5 away, so Enter sends an empty pad; it still counts as sending and closes
  // the pad.
  for (const Key key : {Key::Digit5, Key::Backspace, Key::Enter}) host.Press(key);
  EXPECT_THAT(heard, ElementsAre("take back", "send"));
  EXPECT_FALSE(pad->IsNumberPadOpen());

  // Another panel that takes the interface alone.
  heard.clear();
  InputScopes::EnterScope(InputScope::UiOnly);
  for (const Key key : {Key::Enter, Key::Backspace}) host.Press(key);
  // Only asks that the action is among those heard, as the same keys may raise others in this
  // scope.
  EXPECT_THAT(heard, Contains("press selected"));
  EXPECT_THAT(heard, Contains("go back"));
  InputScopes::LeaveScope(InputScope::UiOnly);
}

TEST_F(InvestigationTest, ADigitThatDoesNotFitIsRefusedWithASoundAndAShakeOfTheDisplay) {
  Find<NumberPadManager>()->AllowNumberPad();
  host.Press(Key::N);
  const Ref<Text> digits = Shown("Digits").Get<Text>();
  const Ref<AudioSource> refused = Shown("Refuse Sound").Get<AudioSource>();
  const Ref<AudioSource> entered = Shown("Digit Sound").Get<AudioSource>();
  // The digits as they are drawn: how many of the display's pixels are red.
  const auto redPixels = [&] {
    const Rect display = ScreenRectOf(Shown("Display"));
    const Texture picture = host.Picture();
    // The screen counts upwards, the picture's rows downwards.
    const int top = picture.Size().y - static_cast<int>(display.y + display.height);
    int red = 0;
    for (int y = top; y < top + static_cast<int>(display.height); ++y) {
      for (int x = static_cast<int>(display.x); x < static_cast<int>(display.x + display.width); ++x) {
        const Pixel pixel = picture.At(x, y);
        // Counts a pixel as red if its red is above 160 and more than 60 over both green and blue:
        // (200, 120, 120) counts, (255, 220, 220) does not.
        red += pixel.r > 160 && pixel.r > pixel.g + 60 && pixel.r > pixel.b + 60;
      }
    }
    return red;
  };
  for (int digit = 1; digit <= 8; ++digit) host.Press(DigitKey(digit));
  // Lets the sound of the eighth digit finish, so that a digit sound heard later could only come
  // from the ninth.
  StepSeconds(1);
  EXPECT_FALSE(refused->IsPlaying());
  EXPECT_EQ(redPixels(), 0);
  const struct {
    const char* by;
    std::function<void()> ninth;
  } ninths[] = {{"keyboard", [&] { host.Press(Key::Digit9); }},
                {"on-screen key", [&] { Shown("Keys/Key 9").Get<NumberPadButtons>()->enterNumber(9); }}};
  for (const auto& [by, ninth] : ninths) {
    // The position at rest, taken afresh for each way of entering the digit.
    const float x = Shown("Display").LocalPosition().x;
    ninth();
    // Three frames in, the flash, the sound and the shake must all be under way.
    Step(3);
    EXPECT_EQ(digits->text, "12345678") << by;
    EXPECT_TRUE(refused->IsPlaying()) << by;
    EXPECT_FALSE(entered->IsPlaying()) << by << ": a refused digit does not sound like one taken";
    EXPECT_GT(redPixels(), 50) << by << ": the digits flash red";
    EXPECT_NE(Shown("Display").LocalPosition().x, x) << by << ": the display shakes";
    StepSeconds(1);
    EXPECT_EQ(redPixels(), 0) << by;
    // Compared exactly: the shake must put the display back where it was, or repeated refusals
    // would make it drift.
    EXPECT_EQ(Shown("Display").LocalPosition().x, x) << by;
  }
}

class NumberPadByTouchTest : public DetectiveStreetTest {
 protected:
  NumberPadByTouchTest() : DetectiveStreetTest(InputDevice::Touch) {}
};

TEST_F(NumberPadByTouchTest, ASendTappedWhileASwitchRunsSendsNothing) {
  Find<NumberPadManager>()->AllowNumberPad();
  Use(Key::N, GamepadButton::Select, "Number Pad Icon");
  // The place of the key is taken before the switch starts, so the tap can later be made by
  // position alone.
  const Vec2 send = VisibleScreenRectOf(Shown("Keys/Send")).Centre();
  SceneHandler::Instance()->SwitchToStoryScene(StorySceneId::I2, FadeSettings::FadeWithoutAudio, true);
  // Waits for the middle of the switch, when the old scene's director has gone but the pad is
  // still on the screen.
  ASSERT_TRUE(StepUntil([] { return !SceneHandler::Instance()->ActiveSceneDirector(); }));
  ASSERT_TRUE(FindObject("Keys/Send"));
  host.Tap(send);
  EXPECT_FALSE(FindObject("Keys/Send")) << "the pad closes all the same";
  EXPECT_TRUE(StepUntil([] { return InputScopes::ActiveScope() == InputScope::Player; }));
  // A tap that was taken as a code would have raised an event such as a right or wrong answer.
  EXPECT_THAT(HeardEvents(), ElementsAre());
}

TEST(NumberPadTest, EachPlaceKnowsItsOwnCode) {
  // The same code can be right in one place and wrong in another: 487356 is correct at the canal
  // and rejected in the quarter. An empty code is wrong in the quarter but gives no answer at the
  // canal, and a place without a code gives neither events nor a rejection. Boat numbers raise a
  // second event whether they are right or wrong.
  const struct {
    std::string_view place, code;
    NumberPad::Answer answer;
  } attempts[] = {{"I-1_DizesQuarter", "", {{"wrong-pin"}, true}},
                  {"I-1_DizesQuarter", "487356", {{"wrong-pin"}, true}},
                  {"I-1_DizesQuarter", "5031", {{"correct-pin"}}},
                  {"I-5_Canal", "", {}},
                  {"I-5_Canal", "487356", {{"correct-boat-id", "sent-boat-id"}}},
                  {"I-6_LowerPrecinct", "48735", {{"wrong-boat-id", "sent-boat-id"}, true}},
                  {"I-7_CDIHQ", "13052741", {{"correct-date"}}},
                  {"I-7_CDIHQ", "13052742", {{"wrong-date"}, true}},
                  {"I-4_BoytsHotel", "5031", {}}};
  for (const auto& [place, code, answer] : attempts) {
    const NumberPad::Answer given = NumberPad::AnswerTo(place, code);
    EXPECT_EQ(given.events, answer.events) << place << " " << code;
    EXPECT_EQ(given.rejected, answer.rejected) << place << " " << code;
  }
}

TEST_F(InvestigationTest, KeepsAtMostThreeObjectivesAndTheBannerGoesByItself) {
  const auto objectives = Find<ObjectiveManager>();
  // The second "a" takes a place of its own, so a, b and a fill the three places and "c" is turned
  // away with a report.
  for (const char* id : {"a", "b", "a", "c"}) objectives->AddObjective(id, false);
  EXPECT_THAT(log.TakeProblems(), ElementsAre("Too many ongoing objectives!"));
  // Completing removes only the first match, so the later "a" stays behind "b".
  objectives->ObjectiveCompleted("a");
  EXPECT_THAT(GameCell::Current()->currentObjectives, ElementsAre("b", "a"));

  // Replaces the whole list with this one objective and shows its translated text on the banner.
  objectives->SetLocalizedObjective("fixture.title");
  EXPECT_THAT(GameCell::Current()->currentObjectives, ElementsAre("fixture.title"));
  Step();
  EXPECT_EQ(TextOf("Objective Text"), "A sound sleeper");
  StepSeconds(6);
  EXPECT_FALSE(FindObject("Objective Banner"));
}

TEST_F(InvestigationTest, TheNewObjectivesBannerNamesTheFirstNewObjective) {
  constexpr std::string_view kPierObjective =
      "Find out who took the crates from the pier, and get the code for the loading dock.";
  const auto objectives = Find<ObjectiveManager>();
  // Added this way and left for six seconds, this objective no longer counts as new: the banner
  // passes over it below, although it stands first in the list.
  objectives->AddObjective("fixture.title", true);
  StepSeconds(6);
  objectives->AddObjective("fixture.objective", false);
  objectives->AddObjective("fixture.line", false);
  objectives->ShowDefaultObjectivesAddedMessage();
  Step();
  EXPECT_EQ(TextOf("Objective Text"), kPierObjective);
  EXPECT_THAT(GameCell::Current()->currentObjectives,
              ElementsAre("fixture.title", "fixture.objective", "fixture.line"));

  StepSeconds(6);
  // With this one completed, fixture.objective moves up to the first place, which is why the same
  // text is expected again.
  objectives->ObjectiveCompleted("fixture.title");
  objectives->ShowDefaultObjectivesAddedMessage();
  Step();
  EXPECT_EQ(TextOf("Objective Text"), kPierObjective) << "with nothing new, the first open objective";
}

TEST_F(InvestigationTest, AWorldPromptGivesWayWhileItCannotBeActedOnOrWouldCoverADescription) {
  // Placed right on the glass, so that the description opened later is sure to want the same room.
  const auto prompt = Instantiate("Test Prompt", {.position = glass->Position()});
  const Ref<Text> key = prompt->GetInChildren<Text>();
  const Ref<SpriteRenderer> hologram = prompt->FindChild("HoloChar")->Get<SpriteRenderer>();
  WSPrompt::Show(prompt->Name());
  StepSeconds(1);
  ASSERT_GT(key->color.a, 0.75f);
  for (const InputScope scope : {InputScope::Dialog, InputScope::Cutscene, InputScope::Cell, InputScope::Tutorial}) {
    InputScopes::EnterScope(scope);
    // A single frame: the prompt has to vanish at once and may not fade out. Coming back, it gets
    // a full second.
    Step();
    EXPECT_EQ(key->color.a, 0) << EnumName(scope) << ", from its first frame on";
    EXPECT_FALSE(hologram->IsEnabled()) << EnumName(scope);
    InputScopes::LeaveScope(scope);
    StepSeconds(1);
    EXPECT_GT(key->color.a, 0.75f) << "after " << EnumName(scope);
  }

  Toggle();
  EXPECT_GT(key->color.a, 0.75f) << "investigating is acting";
  glass->InvestigatableClicked();
  Step();
  // The premise of the next check: if the two did not overlap, a hidden prompt would prove
  // nothing.
  ASSERT_TRUE(ScreenRectOf(*glass->InfoPanel()).Overlaps(ScreenRectOf(*prompt->FindChild("Words"))));
  EXPECT_EQ(key->color.a, 0);
  // Leaving the mode puts the description away, and the prompt returns.
  Toggle();
  StepSeconds(1);
  EXPECT_GT(key->color.a, 0.75f);
}

TEST_F(InvestigationTest, TheBannersWaitForTheDialogueBoxToGoWhateverItsSize) {
  const auto box = Find<DialogCanvasContainer>();
  const auto objectives = Find<ObjectiveManager>();
  // What is really seen of an object: an empty rectangle if it is inactive, has no frame or is
  // fully faded out, so a banner that exists but waits unseen does not count.
  const auto drawn = [](const Object& object) {
    const auto frame = Frame::Of(object);
    return object.IsActive() && frame && frame->alpha > 0 ? VisibleScreenRectOf(object) : Rect{};
  };
  // Compares both banners with the box, the answers and the portrait's surroundings, each only as
  // far as it is drawn now.
  const auto overlaps = [&] {
    for (const char* banner : {"Objective Banner", "Case Banner"}) {
      const auto shown = FindObject(banner);
      const Rect notice = shown ? drawn(*shown) : Rect{};
      if (notice.width == 0) continue;
      for (const Object* part : {box->box.Get(), box->optionBox.Get(), box->characterPortrait->object.Parent()}) {
        if (drawn(*part).Overlaps(notice)) return true;
      }
    }
    return false;
  };
  const std::string line = "A line that runs on and on. ";
  for (int lines = 1; lines <= 4; ++lines) {
    SCOPED_TRACE(lines);
    box->SetBoxOpen(true);
    box->text->text.clear();
    for (int i = 0; i < lines * 2; ++i) box->text->text += line;
    // One answer fewer than the round's number, so from none to three. Adding 1 on the left keeps
    // the unsigned count from running below zero.
    for (std::size_t option = 0; option + 1 < std::size_t(lines); ++option) {
      box->optionBox->SetActive(true);
      box->Options()[option]->object.SetActive(true);
      box->OptionText(option)->text = "An answer that takes its room";
    }
    // Asked for while the box is open: the banner must hold back for the three seconds checked
    // next, and then through every frame of the box's closing.
    objectives->SetLocalizedObjective("fixture.title");
    for (int frame = 0; frame < 3 * kFramesPerSecond; ++frame, Step()) ASSERT_FALSE(overlaps()) << frame;
    box->HideOptions();
    box->SetBoxOpen(false);
    for (int frame = 0; frame < kFramesPerSecond; ++frame, Step()) ASSERT_FALSE(overlaps()) << frame;
    EXPECT_GT(drawn(Shown("Objective Banner")).width, 0) << "shown once the box has gone";
    Look(fmt::format("objective-after-{}-lines", lines));
    // The banner must be gone before the next round, which would otherwise start with an old one
    // on the screen.
    StepSeconds(6);
    EXPECT_FALSE(FindObject("Objective Banner"));
  }
}

TEST_F(InvestigationTest, AHiddenArrowAppearsWhenThePlayerPasses) {
  const auto arrow = Shown("Arrow").Get<Animator>();
  EXPECT_EQ(arrow->CurrentState().name, "hidden");
  // Posts only the key going down, so it stays held and the player walks on until the arrow is
  // passed.
  host.Post(KeyEvent{Key::Right, true});
  EXPECT_TRUE(StepUntil([&] { return arrow->CurrentState().name == "sideways"; }, 10));
}

}  // namespace

}  // namespace sorvane
