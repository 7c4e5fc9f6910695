/*
 * Drives what lies over the street scene, from tutorials and hints to the console, subtitles and
 * the highlight icon, and checks what the player would see and which input still works. Input goes
 * in through the host or TestInput, frames are stepped by hand, and results are read from the
 * objects themselves, the active input scope or the director's list of events. IsFree serves
 * throughout as the sign that an overlay has given control back. Tests that show several overlays
 * in turn depend on each one being closed, and its key let go, before the next begins.
 */
#include "dialogs/DialogCanvasContainer.h"
#include "dialogs/DialogStarter.h"
#include "dialogs/SubtitleReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game-support/NarrationReading.h"
#include "game-support/StreetTest.h"
#include "localization/InputPromptUiText.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizedUiText.h"
#include "persistence/GameState.h"
#include "scenes/Captions.h"
#include "scenes/TestingVariables.h"
#include "support/TestInput.h"
#include "ui/DevConsole.h"
#include "ui/ForegroundItem.h"
#include "ui/InstructionUIController.h"
#include "ui/RollingCredits.h"
#include "ui/SSPrompt.h"
#include "ui/ScreenLogger.h"
#include "ui/ScreenSpaceTutorial.h"
#include "ui/UITutorial.h"
#include "ui/WSPrompt.h"

namespace sorvane {
namespace {

using Overlays = StreetTest;

// F1 does nothing until debug mode is allowed. The first command is typed and sent with Enter to
// cover the whole path from the keyboard; the later ones go straight to RunCommand, since only
// their effect or answer matters.
TEST_F(Overlays, TheConsoleOpensOnlyForDevelopersAndRefusesNonsense) {
  host.Press(Key::F1);
  EXPECT_FALSE(DevConsole::IsOpen());
  TestingVariables::Instance()->Settings.bAllowDebugMode = true;
  host.Press(Key::F1);
  EXPECT_TRUE(DevConsole::IsOpen());
  host.Post(TextEvent{"se alarm"});
  Step(2);
  host.Press(Key::Enter);
  EXPECT_THAT(director->events, testing::ElementsAre("alarm"));

  DevConsole::RunCommand("SetGsBool bGotCox TRUE");
  EXPECT_TRUE(GameState::Current()->bGotCox);
  // Each refusal is read as the newest info entry of the log, so an answer must be the last thing
  // its command logs.
  for (const auto& [line, answer] : {std::pair{"loadscene None", "Error: Invalid scene id; see StorySceneId"},
                                     {"showfps perhaps", "Error: Check Argument!"},
                                     {"push Shove", "Invalid argument, no input scope: Shove"},
                                     {"dance", "Command Unknown!"}}) {
    DevConsole::RunCommand(line);
    EXPECT_EQ(log.infos.back(), answer);
  }
  EXPECT_TRUE(IsFree());
}

TEST_F(Overlays, QueuedTutorialsFollowEachOtherAndThenGiveControlBack) {
  const auto tutorial = Find<UITutorial>(Search::IncludeInactive);
  tutorial->ShowNextUITutorial();
  EXPECT_TRUE(IsFree()) << "an empty queue shows nothing";

  // The order of queueing is the order of showing: news comes up first, and logs only once news
  // has been closed.
  tutorial->SetNextUITutorial(tutorial->news);
  tutorial->SetNextUITutorial(tutorial->logs);
  tutorial->ShowNextUITutorial();
  host.Press(Key::Enter);
  StepSeconds(2);
  EXPECT_TRUE(tutorial->news->IsActive()) << "a tap is no hold";
  // With game time stopped, both holds below can complete only if they are measured in real time.
  Time::SetScale(0);
  EXPECT_TRUE(Hold({Key::Enter}, [&] { return tutorial->logs->IsActive(); }));
  EXPECT_TRUE(Hold({Key::Enter}, IsFree));
}

TEST_F(Overlays, APagedTutorialBeginsOnItsFirstPageEveryTime) {
  const auto tutorial = Find<ScreenSpaceTutorial>(Search::IncludeInactive);
  std::vector<int> presses;
  for (int time = 0; time < 2; ++time) {
    tutorial->ShowMultiPageTutorial("investigation-mode");
    // Counts the presses of one showing in the last entry of the list. The limit of 20 ends the
    // loop if the tutorial never closes. With three pages the count is 3: two presses turn the
    // page and the third closes.
    for (presses.push_back(0); !IsFree() && presses.back() < 20; ++presses.back()) {
      Step(10);
      host.Press(Key::Enter);
    }
  }
  const int pages = std::ssize(tutorial->object.FindChild("investigation-mode")->Get<MultiPageTutorial>()->tutorialIDs);
  // A second showing that began on the page where the first one ended would need fewer presses,
  // and the two entries would differ.
  EXPECT_THAT(presses, testing::ElementsAre(pages, pages));
}

TEST_F(Overlays, AHiddenWorldPromptIsGoneAndNamingItAgainIsHarmless) {
  const auto prompt = Instantiate("Test Prompt", {.position = Vec2{8, 1}});
  // The name is kept in a string of its own because the prompt no longer exists when it is named
  // again below.
  const std::string name = prompt->Name();
  WSPrompt::Show(name);
  StepSeconds(1);
  EXPECT_GT(prompt->GetInChildren<Text>()->color.a, 0.75f);
  ASSERT_TRUE(RunTo(9));
  // The reference turns empty when the object is destroyed, so this waits for more than a fade to
  // transparent. The two calls after it then name a prompt that is no longer there.
  EXPECT_TRUE(StepUntil([&] { return !prompt; }));
  WSPrompt::Show(name);
  WSPrompt::Hide(name);
}

TEST_F(Overlays, TheInteractSymbolShowsOnlyWhereTheButtonWorks) {
  PutPlayerAt(FindObject("Radio")->Position());
  const auto shown = [] { return bool(FindObject("PromptIcon E")); };
  ASSERT_TRUE(shown());
  for (const InputScope scope : {InputScope::RingingCell, InputScope::Investigation, InputScope::Dialog}) {
    InputScopes::EnterScope(scope);
    // The symbol has one frame to go after a scope comes in, and two to return after the scope has
    // left.
    Step();
    EXPECT_FALSE(shown()) << EnumName(scope);
    InputScopes::LeaveScope(scope);
    Step(2);
    EXPECT_TRUE(shown()) << "after " << EnumName(scope);
  }
}

TEST_F(Overlays, ADialogueThatOpensWithTheSceneWaitsUntilTheDateAndPlaceHaveBeenRead) {
  const Ref<Object> caption = Find<DateAndPlace>(Search::IncludeInactive)->object;
  const auto box = Find<DialogCanvasContainer>();
  PutPlayerAt({17, 1});
  // As the switch to a story scene shows it.
  caption->SetActive(false);
  caption->SetActive(true);
  Cast::Gary()->LoadAndStartDialog();
  float readFor = 0;
  int frame = 0;
  // Runs until the box opens, or for 10 seconds at most. Only frames in which the caption is fully
  // opaque add to the reading time, so its fades do not count. Together with the checks below, the
  // box has to open after at least 2 seconds of full caption and before 5 seconds in all.
  for (; frame < 10 * kFramesPerSecond && !box->IsBoxShown(); ++frame, Step()) {
    if (Frame::Of(*caption)->alpha >= 1) readFor += 1.f / kFramesPerSecond;
  }
  EXPECT_TRUE(box->IsBoxShown());
  EXPECT_EQ(Frame::Of(*caption)->alpha, 0) << "gone before the box comes";
  EXPECT_GE(readFor, 2) << "shown long enough to be read";
  EXPECT_LT(frame, 5 * kFramesPerSecond) << "and hurried meanwhile";
}

TEST_F(Overlays, ANewFadeInTheCreditsStopsTheOldOne) {
  const auto credits = Spawn<Credits>();
  const auto logo = Spawn<Image>();
  // Three fades are started 10 frames apart, each before the one before it need have finished. Had
  // the fade in the middle survived the last call, it would lift the opacity again, either within
  // the 39 frames or in the 60 that are watched afterwards.
  credits->FadeOutIndividualCredits(logo);
  Step(10);
  credits->FadeInIndividualCredits(logo);
  Step(10);
  credits->FadeOutIndividualCredits(logo);
  Step(39);
  EXPECT_LT(logo->color.a, 0.03f);
  for (int frame = 0; frame < 60; ++frame, Step()) ASSERT_LT(logo->color.a, 0.03f);
}

TEST_F(Overlays, TheNarrationIsReadOverACloseUpAndItsCloseButtonStaysOffTheWords) {
  const auto reader = Find<SubtitleReader>();
  ASSERT_TRUE(reader);
  reader->ShowCustomSubtitles("A line of narration that runs as wide as the strip lets it, and on to a second one.",
                              20);
  // Both lines are in the strip when the close-up stops time.
  StepSeconds(9);
  const auto board = Instantiate("Test Notice Board", {.position = Vec2{4, 1}});
  Step(5);
  board->Get<SSPrompt>()->ActivateInteractable();
  Step(5);
  const Rect close = ScreenRectOf(*board->GetInChildren<ForegroundItem>()->object.FindChild("Close"));
  // An empty rectangle would overlap no line, and the check at the end would pass without a button
  // to avoid.
  ASSERT_GT(close.width, 0);
  NarrationReading reading;
  // Watches one second of frames while the close-up has time stopped. A line must have counted as
  // readable for at least 0.9 of it, so a strip hidden or covered by the close-up fails.
  for (int frame = 0; frame < kFramesPerSecond; ++frame, Step()) reading.Watch(1. / kFramesPerSecond);
  ASSERT_EQ(reading.narrations.size(), 1);
  const auto& lines = reading.narrations.front().lines;
  EXPECT_THAT(lines, testing::Each(testing::Field(&NarrationReading::Line::seconds, testing::Ge(0.9))));
  for (const Text::ShownLine& line : reader->ScrollingText()->ShownLines()) {
    EXPECT_FALSE(line.onScreen.Overlaps(close)) << line.begin;
  }
}

TEST_F(Overlays, TypingInTheConsoleNeverSubmitsTheLine) {
  TestingVariables::Instance()->Settings.bAllowDebugMode = true;
  InputScopes::EnterScope(InputScope::UiOnly);
  host.Press(Key::F1);
  host.Post(TextEvent{"se alarm"});
  Step(2);
  // A complete command is waiting in the line, so a submit by Space would show at once as an
  // event. The gamepad button then sends that same line, which proves it was ready all along.
  host.Press(Key::Space);
  EXPECT_THAT(director->events, testing::IsEmpty());
  TestInput::Press(GamepadButton::South);
  EXPECT_THAT(director->events, testing::ElementsAre("alarm"));
}

TEST_F(Overlays, TheScreenLogShowsWhatItIsSetToNewestFirst) {
  const auto screen = ScreenLogger::Instance();
  // Logged before the screen is set to custom logs, so it must not turn up in the label. The info
  // entry between the other two is left out because it is of another kind.
  screen->CustomLog("unseen");
  screen->_logType = ScreenLogger::DetectLogType::CustomLog;
  screen->CustomLog("first");
  Log::Info("not its kind");
  screen->CustomLog("second");
  Step();
  // Each entry brings its own line break in front, and a new entry is put before the older ones.
  EXPECT_EQ(screen->label->text, "\n [Log] : second\n [Log] : first");
}

/// Whether a tap on the highlight icon, or a press of its key, switches highlight mode.
bool Toggles(const std::function<void()>& use) {
  // Inactive objects are searched too, as the icon may be hidden in the scope under test. The
  // sprite's name stands for the mode: a use has switched it if the name differs afterwards.
  const auto icon = FindObject("Highlight Icon", Search::IncludeInactive);
  const std::string before = icon->Get<Image>()->sprite.Name();
  use();
  return icon->Get<Image>()->sprite.Name() != before;
}

// The icon must still be active when this is called, because the search does not include inactive
// objects and its result is dereferenced. Callers therefore tap within a few frames of entering a
// scope that hides it.
void TapTheHighlightIcon() { TestInput::Tap(TestInput::CentreOf(*FindObject("Highlight Icon"))); }

TEST_F(Overlays, AnIconOfTheDisplayTakesNoTapFromTheMomentItBeginsToFade) {
  const auto icon = FindObject("Highlight Icon");
  StepSeconds(2);
  EXPECT_TRUE(Toggles(TapTheHighlightIcon));
  for (const InputScope scope : {InputScope::Cutscene, InputScope::Dialog}) {
    SCOPED_TRACE(EnumName(scope));
    InputScopes::EnterScope(scope);
    // Two frames are enough for the fade to begin but not to end. The icon is still active, so a
    // refused tap is due to the fade and not to a missing icon.
    Step(2);
    ASSERT_TRUE(icon->IsActive());
    EXPECT_FALSE(Toggles(TapTheHighlightIcon));
    StepSeconds(2);
    EXPECT_FALSE(icon->IsActive());
    InputScopes::LeaveScope(scope);
    StepSeconds(2);
    EXPECT_TRUE(Toggles(TapTheHighlightIcon));
  }
}

TEST_F(Overlays, TheHighlightIconWorksWhereItsKeyDoesAndNowhereElse) {
  StepSeconds(2);
  for (const auto& [scope, works] : {std::pair{InputScope::Player, true},
                                     {InputScope::RingingCell, true},
                                     {InputScope::Sitting, false},
                                     {InputScope::UiOnly, false},
                                     {InputScope::Tutorial, false}}) {
    SCOPED_TRACE(EnumName(scope));
    InputScopes::EnterScope(scope);
    Step(2);
    // Where the scope allows it, the key switches the mode and the tap switches it back, so each
    // case leaves the mode as it found it.
    EXPECT_EQ(Toggles([&] { host.Press(Key::H); }), works);
    EXPECT_EQ(Toggles(TapTheHighlightIcon), works);
    InputScopes::LeaveScope(scope);
    Step(2);
  }
}

// Each case asks for a second tutorial while the first is up, then follows the handover: only the
// first shows, a hold closes it, control stays taken, the second comes up, and closing that one
// gives control back.
TEST_F(Overlays, ATutorialAskedForWhileAnotherIsUpWaitsItsTurnAndEachClosesByAHoldOfItsOwn) {
  const auto panels = Find<UITutorial>(Search::IncludeInactive);
  const auto picture = Find<ScreenSpaceTutorial>(Search::IncludeInactive);
  const auto panelShows = [&] { return panels->news->IsActive(); };
  const auto pictureShows = [&] { return picture->object.IsActiveSelf(); };
  const auto showPanel = [&] {
    panels->SetNextUITutorial(panels->news);
    panels->ShowNextUITutorial();
  };
  const auto showPicture = [&] { picture->ShowItemInForeground(1, "ui.tutorial.ss.opencell"); };
  const auto showPages = [&] { picture->ShowMultiPageTutorial("benches"); };
  // Single pictures and pages share one object, so its being active does not tell them apart; the
  // button to the next page does.
  const auto pagesShow = [&] { return pictureShows() && picture->MoveRightButton()->object.IsActive(); };

  struct Case {
    const char* name;
    std::function<void()> first, second;
    std::function<bool()> firstShows, secondShows;
    bool secondIsPaged = false;
  };
  for (const Case& each : {Case{"a panel, then a picture", showPanel, showPicture, panelShows, pictureShows},
                           Case{"a picture, then a panel", showPicture, showPanel, pictureShows, panelShows},
                           Case{"a picture, then pages", showPicture, showPages, pictureShows, pagesShow, true}}) {
    SCOPED_TRACE(each.name);
    each.first();
    Step();
    each.second();
    Step(3);
    EXPECT_TRUE(each.firstShows());
    EXPECT_FALSE(each.secondShows()) << "both up at once";
    // In the last case both tutorials use the same object, so it has to go inactive between them
    // for this condition to come true.
    EXPECT_TRUE(Hold({Key::Enter}, [&] { return !each.firstShows(); }));
    EXPECT_FALSE(IsFree()) << "the second has not had its turn";
    EXPECT_TRUE(StepUntil(each.secondShows));
    // Pages go on by single presses, while a panel or picture needs a hold. Five presses at most,
    // 10 frames apart, must bring the pages to their end.
    if (each.secondIsPaged) {
      for (int press = 0; press < 5 && !IsFree(); ++press) {
        Step(10);
        host.Press(Key::Enter);
      }
    } else {
      EXPECT_TRUE(Hold({Key::Enter}, IsFree));
    }
    EXPECT_TRUE(IsFree());
  }
}

TEST_F(Overlays, TheRingOfATutorialFillsClockwiseFromTheFirstFrameOfAHold) {
  const auto panels = Find<UITutorial>(Search::IncludeInactive);
  const auto picture = Find<ScreenSpaceTutorial>(Search::IncludeInactive);
  // Finds the ring by the name of its object among the card's images. An empty reference comes
  // back if there is none, which the assertion after showing the card catches.
  const auto fillOf = [](Object& card) {
    for (const auto& image : card.GetAllInChildren<Image>()) {
      if (image->object.Name() == "FillAmount") return image;
    }
    return Ref<Image>{};
  };
  // Showing a card returns its ring, so the same steps can run on a panel or a picture, with a key
  // or a gamepad button.
  struct Case {
    const char* name;
    std::function<Ref<Image>()> show;
    std::function<void()> down, up;
  };
  const auto panel = [&] {
    panels->SetNextUITutorial(panels->news);
    panels->ShowNextUITutorial();
    return fillOf(*panels->news);
  };
  const auto single = [&] {
    picture->ShowItemInForeground(1, "ui.tutorial.ss.opencell");
    return fillOf(picture->object);
  };
  const auto keyDown = [] { TestInput::Hold(Key::E); };
  const auto keyUp = [] { TestInput::Release(Key::E); };
  const auto padDown = [] { TestInput::Hold(GamepadButton::South); };
  const auto padUp = [] { TestInput::Release(GamepadButton::South); };
  for (const Case& each : {Case{"panel, key", panel, keyDown, keyUp}, Case{"picture, key", single, keyDown, keyUp},
                           Case{"panel, gamepad", panel, padDown, padUp}}) {
    SCOPED_TRACE(each.name);
    const Ref<Image> fill = each.show();
    Step(2);
    ASSERT_TRUE(fill && fill->object.IsActive());
    EXPECT_EQ(fill->fillOrigin, FillOrigin::Clockwise) << "a ring";
    // The first and third case show the same panel, so this also checks that a completed hold
    // leaves nothing behind in the ring.
    EXPECT_EQ(fill->fillAmount, 0);
    each.down();
    // No frame is stepped here between pressing and looking, so the ring must have moved by the
    // time the press returns.
    EXPECT_GT(fill->fillAmount, 0) << "the ring fills from the first frame of the hold";
    // Half a second fills about half, so a whole hold takes about one second. Let go at 0.5, the
    // ring must be lower after 0.25 seconds and empty after 0.55.
    StepSeconds(0.5);
    EXPECT_NEAR(fill->fillAmount, 0.5, 0.05);
    each.up();
    const float letGoAt = fill->fillAmount;
    StepSeconds(0.25);
    EXPECT_LT(fill->fillAmount, letGoAt) << "a hold let go falls back";
    StepSeconds(0.3);
    EXPECT_EQ(fill->fillAmount, 0) << "and empties";
    each.down();
    // The button stays down until the card has closed by itself, and is let go only then, so that
    // the next case starts with nothing held.
    EXPECT_TRUE(StepUntil(IsFree));
    each.up();
    Step(3);
  }
}

/// The words of a string id as the device shows them.
std::string WordsFor(std::string_view id, InputDeviceType device) {
  const auto localization = Find<LocalizationManager>(Search::IncludeInactive);
  // The suffix picks the wording for the device, and the lookup falls back to an empty string
  // where there is no text.
  return localization->GetRawStringAndWritingDirection(InputPromptUiText::AppendSuffix(id, device, *localization))
      .text.value_or("");
}

// Mobile is left out because its cards are closed by a tap and must show none of these symbols; it
// is checked separately.
constexpr std::array kDevicesWithButtons = {InputDeviceType::KeyboardMouse, InputDeviceType::GamepadXbox,
                                            InputDeviceType::GamepadPs, InputDeviceType::GamepadSwitch};

TEST_F(Overlays, EveryCardThatClosesOnAHoldSaysSoInTheSymbolsOfTheDeviceInHand) {
  // The buttons come from two places: panels name theirs in a field, while those of the pictures
  // are found by the name of their object, inactive ones included.
  std::vector<Ref<Object>> closers;
  for (const auto& panel : FindAll<UITutorialPanel>(Search::IncludeInactive))
    closers.push_back(panel->dismissButton->object);
  for (const auto& pictures : FindAll<ScreenSpaceTutorial>(Search::IncludeInactive)) {
    for (const auto& button : pictures->object.GetAllInChildren<Button>(Search::IncludeInactive)) {
      if (button->object.Name() == "Dismiss") closers.push_back(button->object);
    }
  }
  ASSERT_GE(closers.size(), 2u) << "the panels' and the pictures'";
  for (const auto& closer : closers) {
    const auto label = closer->GetInChildren<LocalizedUiText>(Search::IncludeInactive);
    ASSERT_TRUE(label) << closer->Path();
    for (const InputDeviceType device : kDevicesWithButtons) {
      SCOPED_TRACE(fmt::format("{} {}", closer->Path(), EnumName(device)));
      const std::string said = WordsFor(label->StrRefId(), device);
      // The confirm button is the one that uses things, and shows as that one does; no other device's symbol.
      EXPECT_THAT(said, testing::HasSubstr(WordsFor("prompt.key.use", device)));
      // This also requires the symbols to differ from device to device: if two were alike, the
      // text for one would contain that of the other and fail.
      for (const InputDeviceType other : kDevicesWithButtons) {
        if (other != device) EXPECT_THAT(said, testing::Not(testing::HasSubstr(WordsFor("prompt.key.use", other))));
      }
    }
    for (const InputDeviceType device : kDevicesWithButtons) {
      EXPECT_THAT(WordsFor(label->StrRefId(), InputDeviceType::Mobile),
                  testing::Not(testing::HasSubstr(WordsFor("prompt.key.use", device))))
          << closer->Path() << ": a tap on the card's button closes it";
    }
  }
}

TEST_F(Overlays, OnlyTheLastCardOfTheFirstVisitToTheCellTellsHowToCloseIt) {
  // The prologue queues these two for the first time the cell is opened; the card after a card would take its key.
  const auto tutorial = Find<UITutorial>(Search::IncludeInactive);
  const std::vector cards = {tutorial->objective, tutorial->logs};
  for (const InputDeviceType device : kDevicesWithButtons) {
    const std::string cellKey = WordsFor("prompt.key.cell", device);
    for (std::size_t card = 0; card < cards.size(); ++card) {
      const std::string said = WordsFor(cards[card]->FindChild("Lesson")->Get<LocalizedUiText>()->StrRefId(), device);
      // Both sides are truth values. With two cards, the first (0 + 1 is not 2) must not mention
      // the key of the cell, and the second (1 + 1 is 2) must.
      EXPECT_EQ(said.find(cellKey) != std::string::npos, card + 1 == cards.size())
          << cards[card]->Name() << " " << EnumName(device) << ": " << said;
    }
  }
}

TEST_F(Overlays, AHoldEndsWithTheTutorialItWasFor) {
  const auto tutorial = Find<UITutorial>(Search::IncludeInactive);
  // Does what a tap on the panel's button followed by the next tutorial would do, without touching
  // the key that is being held.
  const auto closeAndShow = [&](const Ref<Object>& next) {
    tutorial->HideUITutorial();
    tutorial->SetNextUITutorial(next);
    tutorial->ShowNextUITutorial();
  };
  tutorial->SetNextUITutorial(tutorial->news);
  tutorial->ShowNextUITutorial();
  Step();
  // Completed, but before the panel goes a tap has closed it and the next one has come up.
  bool completed = false;
  // The condition also acts. It answers false until the ring is full, then swaps the panels in
  // that very call and answers true. The flag keeps later calls from swapping again, as they
  // return before reaching the ring.
  EXPECT_TRUE(Hold({Key::Enter}, [&] {
    if (completed || tutorial->news->Get<UITutorialPanel>()->fillButtonImage->fillAmount < 1) return completed;
    closeAndShow(tutorial->logs);
    return completed = true;
  }));
  StepSeconds(1);
  EXPECT_TRUE(tutorial->logs->IsActive()) << "closed by a hold that was not its own";

  // Half done when a tap closes the panel and the next one comes up.
  host.Post(KeyEvent{Key::Enter, true});
  // The key is down for 0.6 seconds before the swap and 0.6 after it. The 1.2 seconds together
  // would fill a ring, so a hold carried over to the new panel would close it.
  StepSeconds(0.6);
  closeAndShow(tutorial->messages);
  StepSeconds(0.6);
  EXPECT_TRUE(tutorial->messages->IsActive()) << "closed by a hold that was not its own";
  // The ring stays empty although the key is still down: the new panel counts only a hold that
  // begins with a fresh press, like the one after the release below.
  EXPECT_EQ(tutorial->messages->Get<UITutorialPanel>()->fillButtonImage->fillAmount, 0);
  host.Post(KeyEvent{Key::Enter, false});
  Step(3);
  EXPECT_TRUE(Hold({Key::Enter}, IsFree));
}

TEST_F(Overlays, AHintClosesOnTheInputItTeachesAndMayLeadToAnother) {
  const auto hints = Find<InstructionUIController>();
  const Ref<Object> trigger = Object::Create("Trigger");
  // The trigger is handed over with the hint and is destroyed when E answers it, which is why the
  // reference is empty below. The same key press brings up the hint about the cell.
  hints->showUniquePrompt("showEDownloadNews", trigger);
  hints->showUniquePrompt("showADWalk");
  // W is not among the keys that this hint teaches, so it must leave the hint open; D closes it.
  host.Press(Key::W);
  EXPECT_TRUE(hints->IsOpen("showADWalk"));
  host.Press(Key::D);
  EXPECT_FALSE(hints->IsOpen("showADWalk"));

  host.Press(Key::E);
  EXPECT_FALSE(trigger);
  EXPECT_TRUE(hints->IsOpen("showGOpenCellNews"));
  host.Press(Key::Tab);
  EXPECT_FALSE(hints->IsOpen("showGOpenCellNews"));
}

TEST_F(Overlays, ACloseUpStopsTimeUntilCancelledAndFiresItsEventOnce) {
  const auto board = Instantiate("Test Notice Board", {.position = Vec2{4, 1}});
  board->GetInChildren<ForegroundItem>()->strClosingSceneEvent = "alarm";
  // The close-up is opened and cancelled twice, yet the event may be recorded only once. Time and
  // the input scope are checked on both rounds, so the second opening must still stop the game and
  // give it back.
  for (int time = 0; time < 2; ++time) {
    Step(5);
    board->Get<SSPrompt>()->ActivateInteractable();
    Step(5);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(InputScopes::ActiveScope(), InputScope::UiOnly);
    host.Press(Key::Escape);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(IsFree());
  }
  EXPECT_THAT(director->events, testing::ElementsAre("alarm"));
}

}  // namespace
}  // namespace sorvane
