
/*
 * Checks the communicator from the outside, as a player uses it, and from the inside, through its
 * panels and the saved game. A test typically fills the panels first, opens the device with
 * ToggleCell, walks through tabs and lists by name with Choose, and then compares the shown text,
 * the selected control or the stored state. Time has to be stepped after an input before its
 * effect is read. Several tests repeat an action to show that the second time adds nothing, and
 * others compare the links between buttons as one line of names.
 */
#include <fmt/ranges.h>
#include "characters/PlayerController.h"
#include "communicator/ButtonListNavigation.h"
#include "communicator/CaseBannysMurderer.h"
#include "communicator/CaseEvaluation.h"
#include "communicator/CaseSelectionButton.h"
#include "communicator/CasesPanel.h"
#include "communicator/CellIcon.h"
#include "communicator/CellUIManager.h"
#include "communicator/CluesPanel.h"
#include "communicator/DataTransferCellToCell.h"
#include "communicator/GlossaryManager.h"
#include "communicator/LogsPanel.h"
#include "communicator/MenuPanel.h"
#include "communicator/MessagesPanel.h"
#include "communicator/NewsPanel.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "game-support/DetectiveStreetTest.h"
#include "input/InputScopes.h"
#include "localization/LocalizationManager.h"
#include "persistence/CellData.h"
#include "persistence/GameCell.h"
#include "ui/UITutorial.h"

namespace sorvane {
namespace {

using testing::ElementsAre;

/// Where up, down, left and right lead.
std::string LinksOf(std::string_view control) {
  // Inactive controls are found too, so links can be read while the communicator is shut. A
  // missing link reads as a dash.
  const Navigation& to = FindObject(control, Search::IncludeInactive)->Get<Selectable>()->navigation;
  const auto name = [](const Ref<Selectable>& link) { return link ? link->object.Name() : "-"; };
  return fmt::format("{} {} {} {}", name(to.up), name(to.down), name(to.left), name(to.right));
}

class CommunicatorTest : public DetectiveStreetTest {
 protected:
  Ref<CellUIManager> cell = Find<CellUIManager>();
  GameCell& saved = *GameCell::Current();
};

TEST_F(CommunicatorTest, NotificationsPlayOneAfterTheOtherEvenIfTheIconIsHiddenMeanwhile) {
  const auto icon = Find<CellIcon>();
  std::vector<std::string> played;
  // The clip's name is read at the moment the icon reports its stop, and the flag tells whether
  // more notifications are waiting.
  CellIcon::OnAnimationStopped.Subscribe(&log, [&](bool moreInQueue) {
    played.push_back(fmt::format("{} {}", icon->Get<Animator>()->CurrentState().name, moreInQueue));
  });
  // The repeated mail is not announced again: four calls lead to three notifications, and the last
  // reports an empty queue.
  for (const char* id : {"fixture-mail-0", "fixture-mail-0", "fixture-mail-1"}) cell->msgPanel->addNewMsg(id);
  cell->newsPanel->addNewNews("fixture-news-0");
  StepSeconds(1);
  // Switching the icon off and on while the queue is being played must neither lose nor repeat an
  // entry.
  icon->object.SetActive(false);
  icon->object.SetActive(true);
  StepSeconds(10);
  EXPECT_THAT(played, ElementsAre("messages true", "messages true", "news false"));
}

TEST_F(CommunicatorTest, LockedTabsAreSkippedAndAPreventedCommunicatorStaysShut) {
  cell->SetPreventCell(true);
  ToggleCell();
  EXPECT_FALSE(cell->IsCellOpen());
  cell->SetPreventCell(false);

  MenuPanel& menu = *cell->menuPanel;
  for (const auto& tab : {menu.messagesButton, menu.newsButton, menu.logsButton, menu.glossaryButton})
    menu.DisableMenuButton(tab);
  menu.EnableMenuButton(menu.newsButton);
  ToggleCell();
  // Up from the opening tab goes round to the clues, the first Down comes back, and the second has
  // to pass over disabled tabs and stop at the news.
  Move(MoveDirection::Up);
  EXPECT_TRUE(menu.cluesButton->IsSelected());
  Move(MoveDirection::Down);
  Move(MoveDirection::Down);
  EXPECT_TRUE(menu.newsButton->IsSelected());
  Look("locked-tabs");
}

// Whatever the player's hands still do, the pages take a key as soon as they show: pressed in the first frame they
// stand on the screen, and in those that follow while the player puts the cell to the ear.
TEST_F(CommunicatorTest, TheCellTakesItsKeysFromTheFrameItsPagesShow) {
  for (const int later : {0, 1, 3, 6}) {
    host.Press(Key::Tab);
    // Stepping singly stops in the very frame in which the tabs appear; the limit of two seconds
    // ends the loop if they never do.
    for (int frames = 0; !FindObject("Tabs/Home") && frames < 2 * kFramesPerSecond; ++frames) host.Step();
    ASSERT_TRUE(FindObject("Tabs/Home")) << "the pages never showed";
    const auto home = EventSystem::Current().Selected();
    host.Step(later);
    // Press and release arrive in the same frame, so a key that is already up again when the frame
    // runs still has to count.
    host.Post(KeyEvent{Key::S, true});
    host.Post(KeyEvent{Key::S, false});
    host.Step();
    EXPECT_NE(EventSystem::Current().Selected(), home)
        << "S, " << later << " frames after the pages showed, went unheard under "
        << fmt::format("{}", InputScopes::StackContents());
    StepSeconds(1);
    ToggleCell();
    ASSERT_FALSE(cell->IsCellOpen());
  }
}

TEST_F(CommunicatorTest, AReplayedDialoguesButtonOpensTheNewLog) {
  GcDialogLogs& logs = saved.DialogLogs;
  for (const Dialog dialog : {Dialog::I_4_Norton_final, Dialog::I_4_Receptionist_waiting}) {
    cell->logPanel->CreateLogsButton("gary", "fixture.title", std::to_string(logs.CreateNewLog(dialog)));
  }
  // The button was made for the log deleted here. The green line is written to the new log alone,
  // so the colour tells which one opens.
  logs.DeleteLogs(Dialog::I_4_Norton_final);
  logs.AddDialogLine(logs.CreateNewLog(Dialog::I_4_Norton_final), "1", "#00ff00");
  ToggleCell();
  Choose("Tabs/Logs");
  Choose("Logs List/0");
  EXPECT_THAT(TextOf("Article/Body"), testing::StartsWith("<color=#00ff00>"));
}

TEST_F(CommunicatorTest, HandingOutACaseTwiceChangesNothing) {
  cell->casesPanel->addNewCase("fixture-noise");
  cell->casesPanel->SetCaseReadyForSubmission("fixture-noise");
  // The second call meets a case that is already waiting: it must neither set the state back nor
  // add a button.
  cell->casesPanel->addNewCase("fixture-noise");
  EXPECT_EQ(StateOfCase("fixture-noise"), CaseState::Waiting);
  EXPECT_EQ(cell->casesPanel->object.ChildCount(), 1);
}

TEST_F(CommunicatorTest, ACaseThatTheSceneAlreadyShowsIsStillAnnouncedWhenHandedOut) {
  Content& content = Content::Current();
  std::string cases = content.Read("cell/cases.xml").value();
  const std::string noise = R"(<Case id="fixture-noise">)";
  // The inner search finds the case and the outer one starts from there, so the status replaced is
  // not that of an earlier case. If the tag were missing, replace would throw std::out_of_range.
  const auto at = cases.find("<defaultStatusByScene />", cases.find(noise));
  cases.replace(at, std::string_view("<defaultStatusByScene />").size(),
                "<defaultStatusByScene><ongoing>I1</ongoing></defaultStatusByScene>");
  content.Put("cell/cases.xml", cases);
  CellData::Instance()->ReloadData();
  // The order matters: the changed file is put, then read, and then the buttons are made from it.
  // This shows the case without announcing it.
  cell->casesPanel->spawnButtons();
  ASSERT_EQ(cell->casesPanel->object.ChildCount(), 1);
  const Ref<Object> banner = FindObject("Case Banner", Search::IncludeInactive);
  ASSERT_FALSE(banner->IsActiveSelf());

  cell->casesPanel->addNewCase("fixture-noise");
  ASSERT_EQ(saved.Cases.list.size(), 1);
  EXPECT_EQ(saved.Cases.list[0].state, CaseState::Ongoing);
  EXPECT_TRUE(saved.Cases.IsCaseUnread("fixture-noise"));
  EXPECT_TRUE(banner->IsActiveSelf());
  EXPECT_EQ(cell->casesPanel->object.ChildCount(), 1);
}

TEST_F(CommunicatorTest, NoSheetOfTheGameStartsAnsweredAndEachAsksInItsOwnWords) {
  // Every line of every sheet begins on an answer that no director takes for right, so a sheet sent untouched fails.
  const auto evaluation = Spawn<CaseEvaluation>();
  // One evaluation takes all cases in turn, so its flags and names are read once, after the loop.
  for (const std::string& id : CellData::AllCasesIds()) {
    for (const auto& option : CellData::GetCase(id).options) EXPECT_EQ(option.attributes.at(0).id, "unknown") << id;
    evaluation->EvaluateCase(id);
  }
  const bool solved[] = {
      evaluation->solvedBannyCase,     evaluation->solvedBulletCase,     evaluation->bPickedCorrectTimeWindow,
      evaluation->bSolvedGhara,        evaluation->bSolvedNewJoran,      evaluation->bSolvedTyllanium,
      evaluation->bSolvedMooresMotive, evaluation->bSolvedDataCorrectly, evaluation->bSolvedLiberatorsCorrectly};
  EXPECT_THAT(solved, testing::Each(false));
  EXPECT_EQ(evaluation->numberOfCorrectAnswersSolarSystem, 0);
  EXPECT_FALSE(evaluation->wrongBoytAppearance) << "an unanswered sheet describes nobody";
  for (const std::string& named :
       {evaluation->nameOfPerson, evaluation->personWhoStartedBroadcast, evaluation->chosenMotivation}) {
    EXPECT_EQ(named, "unknown");
  }

  // The lesson and a case of the Inspectorate, as the player finds them.
  const auto words = [](const std::string& id) { return Find<LocalizationManager>()->GetString(id).rawText; };
  for (const char* id : {"solar-system", "the-bullet"}) {
    cell->casesPanel->addNewCase(id);
    // Submit is offered for a case that is ready; a sheet opened without this call has none, as
    // the next test checks.
    cell->casesPanel->SetCaseReadyForSubmission(id);
  }
  ToggleCell();
  Choose("Tabs/Cases");
  std::map<std::string, std::string> questions;
  for (const std::string id : {"solar-system", "the-bullet"}) {
    Choose("Cases List/" + id);
    EXPECT_EQ(TextOf("Cases List/" + id + "/Top"), "Answer and submit");
    EXPECT_EQ(TextOf("Sheet/Status"), "Answer and submit");
    for (std::size_t i = 0; i < CellData::GetCase(id).options.size(); ++i) {
      EXPECT_EQ(TextOf(fmt::format("Selector {}/Gap/Answer", i)), "Not yet chosen") << id;
    }
    Choose("Submit");
    EXPECT_EQ(TextOf("Confirm Submit/Question/Warning"), words(CellData::GetCase(id).confirm.lsref)) << id;
    questions[id] = TextOf("Confirm Submit/Question/Warning");
    // Leaves the sheet unsent and closes the question, so the next round can choose the other
    // case.
    Choose("Keep Working");
  }
  EXPECT_THAT(questions["solar-system"],
              testing::AllOf(testing::HasSubstr("teacher"), testing::Not(testing::HasSubstr("Inspectorate"))));
  EXPECT_NE(questions["solar-system"], questions["the-bullet"]);
}

TEST_F(CommunicatorTest, CancelEndsEditingFirstAndAnAwaitedCaseFiresOnce) {
  cell->casesPanel->addNewCase("fixture-noise");
  cell->casesPanel->WaitForOpeningCase("fixture-noise", "opened-noise");
  ToggleCell();
  Choose("Tabs/Cases");
  Choose("Cases List/fixture-noise");
  // The case is opened twice, but the awaited event must be heard once.
  Choose("Cases List/fixture-noise");
  EXPECT_THAT(HeardEvents(), ElementsAre("opened-noise"));
  EXPECT_FALSE(FindObject("Submit"));

  Choose("Selector 0");
  // The key is held for a whole second and still moves the answer by one step. The first Escape
  // then ends the editing alone, and the communicator stays open.
  host.Post(KeyEvent{Key::Right, true});
  StepSeconds(1);
  host.Post(KeyEvent{Key::Right, false});
  host.Press(Key::Escape);
  StepSeconds(1);
  EXPECT_TRUE(cell->IsCellOpen());
  EXPECT_THAT(GetSubmittedAttributes("fixture-noise"), ElementsAre("cat")) << "a held key makes one step";
  // Then back to the list, to the tabs, and out.
  for (int presses = 0; presses < 3; ++presses) {
    // Checked before each press, so the communicator has to close on the third and no sooner.
    EXPECT_TRUE(cell->IsCellOpen());
    host.Press(Key::Escape);
    StepSeconds(1);
  }
  EXPECT_FALSE(cell->IsCellOpen());
}

TEST_F(CommunicatorTest, ASheetLineShowsItsArrowsExactlyWhereTheKeysStepItsAnswer) {
  cell->casesPanel->addNewCase("fixture-noise");
  ToggleCell();
  Choose("Tabs/Cases");
  Choose("Cases List/fixture-noise");
  Choose("Cases List/fixture-noise");
  Choose("Selector 0");
  const auto selector = Shown("Selector 0").Get<CaseSelectionButton>();
  for (const bool editing : {true, false}) {
    SCOPED_TRACE(editing ? "editing" : "only highlighted");
    ASSERT_EQ(selector->IsEditing(), editing);
    ASSERT_TRUE(selector->Get<Selectable>()->IsSelected());
    const bool arrowsShown = FindObject("Selector 0/Gap/Previous") && FindObject("Selector 0/Gap/Next");
    const std::string before = selector->getSelectedAttributeID();
    host.Press(Key::D);
    StepSeconds(0.3);
    // The two have to agree: an answer that D changes needs its arrows, and one that D leaves
    // alone must not show both.
    EXPECT_EQ(arrowsShown, selector->getSelectedAttributeID() != before) << "arrows shown: " << arrowsShown;
    // E ends the editing, which the next pass asserts before it presses D again.
    host.Press(Key::E);
    StepSeconds(0.3);
  }
}

TEST_F(CommunicatorTest, TheCellsCardsLeaveTheHomePagesTilesAndTabsInSight) {
  cell->menuPanel->EnableCigarettes();
  ToggleCell();
  const auto tutorial = Find<UITutorial>(Search::IncludeInactive);
  std::vector<Ref<Object>> inSight;
  for (const char* row : {"Tiles", "Tabs"}) {
    for (Object* each : Shown(row).Children()) {
      if (each->IsActive()) inSight.emplace_back(each);
    }
  }
  // Guards the loop below, which would pass without comparing anything if the rows were empty.
  ASSERT_GE(inSight.size(), 12);
  for (const auto& card : {tutorial->objective, tutorial->logs, tutorial->cases, tutorial->news, tutorial->messages,
                           tutorial->clues, tutorial->glossary}) {
    SCOPED_TRACE(card->Name());
    tutorial->SetNextUITutorial(card);
    tutorial->ShowNextUITutorial();
    Step(3);
    ASSERT_TRUE(card->IsActive());
    const Rect covered = ScreenRectOf(*card);
    for (const auto& each : inSight) EXPECT_FALSE(covered.Overlaps(ScreenRectOf(*each))) << each->Name();
    tutorial->HideUITutorial();
    Step(3);
  }
}

TEST_F(CommunicatorTest, ASelectorFindsItsAnswerByIdAndAClosedSheetRefusesEditing) {
  saved.Cases.SetCaseState("fixture-noise", CaseState::Closed);
  Find<CaseBannysMurderer>(Search::IncludeInactive)->OpenCase("fixture-noise");
  const auto selector = Find<CaseSelectionButton>(Search::IncludeInactive);
  // Both entries carry the same label, so nothing but the id can tell them apart.
  selector->attributes = {{"fixture.title", "first"}, {"fixture.title", "second"}};
  selector->setIteratorToAttribute("second");
  EXPECT_EQ(selector->getSelectedAttributeID(), "second");
  // The case was closed in the save before OpenCase, so the selector has to ignore the request.
  selector->EditAttribute();
  EXPECT_FALSE(selector->IsEditing());
}

TEST_F(CommunicatorTest, OpensOnALitHomeTabAndTheWheelStepsThroughCards) {
  for (int i = 0; i < 14; ++i) cell->glossaryPanel->AddGlossaryEntry("people", fmt::format("fixture-person-{}", i));
  ToggleCell();
  EXPECT_EQ(Shown("Tabs/Home").Get<Animator>()->CurrentState().name, "highlighted");
  Choose("Tabs/Glossary");
  Choose("Glossary List/people");
  host.Post(MouseMoveEvent{ScreenRectOf(Shown("fixture-person-1")).Centre()});
  Step(2);
  // Four notches have to lead from card 1 to card 13, the last of the fourteen; at three cards a
  // notch the stops are 4, 7, 10 and 13.
  for (int notches = 0; notches < 4; ++notches) {
    host.Post(MouseWheelEvent{-1});
    StepSeconds(0.5);
  }
  EXPECT_TRUE(Shown("fixture-person-13").Get<Button>()->IsSelected());
  // Being selected is not enough: the list must also have scrolled far enough for part of the card
  // to be visible.
  EXPECT_GT(VisibleScreenRectOf(Shown("fixture-person-13")).height, 0);
}

TEST_F(CommunicatorTest, CanBePutAwayWhenADialogueBeginsBehindIt) {
  ToggleCell();
  // The dialogue's scope is entered after the communicator's and lies above it. Closing then has
  // to take the lower one out of the stack and leave Dialog above Player.
  InputScopes::EnterScope(InputScope::Dialog);
  host.Press(Key::Escape);
  StepSeconds(1.5);
  EXPECT_FALSE(cell->IsCellOpen());
  EXPECT_THAT(InputScopes::StackContents(), ElementsAre(InputScope::Dialog, InputScope::Player));
}

class CommunicatorByTouchTest : public DetectiveStreetTest {
 protected:
  CommunicatorByTouchTest() : DetectiveStreetTest(InputDevice::Touch) {}
};

TEST_F(CommunicatorByTouchTest, ItsCloseButtonStillWorksWhenASwitchHasTakenThePlayerAway) {
  const auto cell = Find<CellUIManager>();
  ToggleCell();
  ASSERT_TRUE(cell->IsCellOpen());
  // The close button has to work with input disabled and no player left. The frame after Destroy
  // lets the removal take effect.
  InputScopes::EnterScope(InputScope::Disabled);
  Find<PlayerController>()->object.Destroy();
  Step(1);
  host.Tap(VisibleScreenRectOf(Shown("Close")).Centre());
  StepSeconds(1.5);
  EXPECT_FALSE(cell->IsCellOpen());
}

TEST_F(CommunicatorTest, TheHomePageCountsAndAnAwaitedArticleFiresOnce) {
  saved.numberOfFootsteps = 7;
  saved.numberOfAvailableCigarettes = 12;
  for (const char* id : {"fixture-news-0", "fixture-news-1"}) cell->newsPanel->addNewNews(id);
  cell->newsPanel->WaitForOpeningNews("fixture-news-0", "read-news");
  ToggleCell();
  // Seven steps make 5.6 m, which is 0.8 m a step.
  EXPECT_EQ(TextOf("Steps/Distance"), "5.6 m");
  EXPECT_EQ(TextOf("Unread News/Value"), "2");
  EXPECT_EQ(Shown("Cigarettes/Icon").Get<Image>()->sprite.Name(), "cell/pack-8");

  Choose("Tabs/News");
  Choose("News List/fixture-news-1");
  EXPECT_THAT(HeardEvents(), ElementsAre());
  // Opening the other article fires nothing and leaves one unread, so the mark on the tab stays.
  // It goes with the awaited article, whose event comes once although it is chosen twice.
  EXPECT_TRUE(FindObject("Tabs/News/New"));
  Choose("News List/fixture-news-0");
  Choose("News List/fixture-news-0");
  EXPECT_THAT(HeardEvents(), ElementsAre("read-news"));
  EXPECT_FALSE(FindObject("Tabs/News/New"));
}

TEST_F(CommunicatorTest, AListIsARingWithItsNewestButtonOnTop) {
  for (int i = 0; i < 3; ++i) cell->msgPanel->addNewMsg(fmt::format("fixture-mail-{}", i));
  // The newest mail is on top: up goes round to the oldest, down to the next older, left to the
  // Home tab, and nothing lies to the right.
  EXPECT_EQ(LinksOf("fixture-mail-2"), "fixture-mail-0 fixture-mail-1 Home -");

  const auto navigation = cell->msgPanel->Get<ButtonListNavigation>();
  navigation->addCaseButtonToNavigation(1);
  // After this call the top button is linked as in a ring of two, with fixture-mail-1 both above
  // and below. Wiring the list anew brings back the ring of three.
  EXPECT_EQ(LinksOf("fixture-mail-2"), "fixture-mail-1 fixture-mail-1 Home -");
  navigation->initializeButtonNavigation();
  EXPECT_EQ(LinksOf("fixture-mail-2"), "fixture-mail-0 fixture-mail-1 Home -");
}

TEST_F(CommunicatorTest, ATransferShowsItsSparksForFourSeconds) {
  const auto effect = Instantiate("DataTransferCellToCell");
  effect->SetActive(true);
  effect->Get<DataTransferCellToCell>()->TransferData({-2, 1.5f}, {2, 1.5f});
  StepSeconds(1);
  const auto& sparks = effect->Child(0).Get<ParticleSystem>()->Particles();
  EXPECT_TRUE(
      std::ranges::any_of(sparks, [](const auto& spark) { return Distance(spark.position, Vec2(2, 1.5f)) < 1; }));
  StepSeconds(2.9);
  // 3.9 seconds have passed here and 4.1 at the next check, which puts the end at about four.
  EXPECT_TRUE(effect->IsActive());
  StepSeconds(0.2);
  EXPECT_FALSE(effect->IsActive());
}

TEST_F(CommunicatorTest, EverySuspectHasAPicture) {
  for (const char* hair : {"red", "bald", "blond"}) {
    for (const char* mark : {"Viola", "Cut", "Whiskey"}) {
      for (const char* beard : {"None", "Red", "Blond"}) {
        // The name joins hair, mark and beard, as in suspects/baldCutNone, which makes 3 * 3 * 3 =
        // 27 pictures.
        EXPECT_TRUE(Sprite::Exists(fmt::format("suspects/{}{}{}", hair, mark, beard))) << hair << mark << beard;
      }
    }
  }
}

TEST_F(CommunicatorTest, UnknownIdsChangeNothing) {
  EXPECT_THROW(cell->cluesPanel->addNewClue("fixture-street", "unheard-of"), std::out_of_range);
  EXPECT_THROW(cell->msgPanel->addNewMsg("unheard-of"), std::out_of_range);
  EXPECT_THROW(cell->casesPanel->addNewCase("unheard-of"), std::out_of_range);
  EXPECT_THROW(cell->glossaryPanel->AddGlossaryEntry("people", "unheard-of"), std::out_of_range);
  // The exceptions must come before anything is stored, so the saved lists stay empty.
  EXPECT_TRUE(saved.Clues.locations.empty() && saved.Emails.list.empty() && saved.Cases.list.empty() &&
              saved.Glossary.categories.empty());
}

TEST_F(CommunicatorTest, CardsAreWiredRoundBlanksAndRemovedTerms) {
  // Of the street's cards, these are number 0, 4, 6 and 11.
  for (const char* clue : {"boot", "scrap-2", "scrap-4", "scrap-9"})
    cell->cluesPanel->addNewClue("fixture-street", clue);
  for (int i = 0; i < 5; ++i) cell->glossaryPanel->AddGlossaryEntry("people", fmt::format("fixture-person-{}", i));
  cell->glossaryPanel->RemoveGlossaryEntry("people", "fixture-person-1");

  // The links fit rows of three. Number 6 lies in the first column below 0 and the blank 3, so
  // down from boot leads to scrap-4; right leads to the next card held, number 4.
  EXPECT_EQ(LinksOf("boot"), "- scrap-4 fixture-street scrap-2");
  // Number 11 is in the third column, where 2, 5 and 8 are blank, so there is no way up. Left
  // leads to the card held before it, and right goes round to the first.
  EXPECT_EQ(LinksOf("scrap-9"), "- - scrap-4 boot");
  // A removed term leaves no gap: 0, 2, 3 and 4 close up, so person 4 is the fourth card and
  // starts the second row below person 0.
  EXPECT_EQ(LinksOf("fixture-person-0"), "- fixture-person-4 people fixture-person-2");
  EXPECT_FALSE(saved.Glossary.IsTermUnlocked("people", "fixture-person-1"));
}

}  // namespace

}  // namespace sorvane
