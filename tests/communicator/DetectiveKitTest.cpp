// One round of a detective's work, done by input alone on each device.

#include "cameras/AspectRatioEnforcer.h"
#include "cameras/CameraManager.h"
#include "communicator/CaseBannysMurderer.h"
#include "communicator/CasesPanel.h"
#include "communicator/CellUIManager.h"
#include "communicator/CluesPanel.h"
#include "communicator/GlossaryManager.h"
#include "communicator/LogsPanel.h"
#include "communicator/MessagesPanel.h"
#include "communicator/NewsPanel.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game-support/DetectiveStreetTest.h"
#include "input/ControlScheme.h"
#include "input/InputScopes.h"
#include "investigation/NumberPadManager.h"
#include "investigation/ObjectiveManager.h"
#include "persistence/GameCell.h"
#include "persistence/SavegameManager.h"

namespace sorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Each TEST_P runs once for every device in the instantiation at the end, and the constructor
// hands that device to the street fixture. The tests act through Use, Choose and Move, and look at
// `device` only where the devices need different gestures.
class DetectiveKitTest : public testing::WithParamInterface<InputDevice>, public DetectiveStreetTest {
 protected:
  DetectiveKitTest() : DetectiveStreetTest(GetParam()) {}

  // Makes 10 messages, 14 glossary entries, 9 news items, 9 logs and 8 clues; later expectations
  // depend on these counts. It can be const because it changes what `cell` refers to, not the
  // reference itself.
  void FillEveryPage() const {
    cell->msgPanel->addNewMsg("fixture-urgent");
    for (int i = 0; i < 14; ++i) cell->glossaryPanel->AddGlossaryEntry("people", fmt::format("fixture-person-{}", i));
    for (int i = 0; i < 9; ++i) {
      cell->msgPanel->addNewMsg(fmt::format("fixture-mail-{}", i));
      cell->newsPanel->addNewNews(fmt::format("fixture-news-{}", i));
      // Leaving out scrap-3 makes a gap in the middle of the clues, while scrap-8 still exists for
      // the browsing test to open.
      if (i != 3) cell->cluesPanel->addNewClue("fixture-street", fmt::format("scrap-{}", i));
      // The log must exist before its button, because the button is given the log's id as text.
      const int logId = GameCell::Current()->DialogLogs.CreateNewLog(Dialog::I_4_Norton_final);
      GameCell::Current()->DialogLogs.AddDialogLine(logId, "1", "#ffcf6b");
      cell->logPanel->CreateLogsButton("gary", "fixture.title", std::to_string(logId));
    }
  }

  // A failed ASSERT leaves only this function, so the street is not entered again but the calling
  // test carries on.
  void SaveAndLoad() {
    ASSERT_TRUE(SavegameManager::Instance()->WriteEverything());
    EnterStreet();
    StepSeconds(1);
  }

  /// Opens the pad and sends the code. A keyboard types the digits, takes one back with Backspace ('<') and sends with
  /// Enter; the others work the keys, and clear with Clear.
  void SendCode(std::string_view keys) {
    // SendCode opens the pad itself, so a caller must have it closed beforehand.
    Use(Key::N, GamepadButton::Select, "Number Pad Icon");
    for (const char key : keys) {
      // In "9<503" Backspace removes the 9 while Clear empties the field. Both leave 503, but only
      // because a single digit stands before the '<'; after two digits the devices would differ.
      if (device == InputDevice::Keyboard) {
        host.Press(key == '<' ? Key::Backspace : DigitKey(key - '0'));
      } else {
        Choose(key == '<' ? "Keys/Clear" : fmt::format("Keys/Key {}", key));
      }
    }
    // The look is taken before sending, since afterwards control is expected to be back with the
    // player, whether the code was right or wrong.
    Look("number-pad");
    device == InputDevice::Keyboard ? host.Press(Key::Enter) : Choose("Keys/Send");
    EXPECT_EQ(InputScopes::ActiveScope(), InputScope::Player);
  }

  // Found once, when the fixture is built. Tests that call SaveAndLoad use this reference only
  // before that call.
  Ref<CellUIManager> cell = Find<CellUIManager>();
};

TEST_P(DetectiveKitTest, ExaminesAnObjectAndFindsItsClueAfterLoading) {
  Use(Key::C, GamepadButton::West, "Investigation Icon");
  StepSeconds(0.5);
  for (const char* name : {"Boot", "Glass"}) {
    // A finger taps the object where it is drawn. The other devices examine the current object
    // first and then step on to the next, so the order of the two presses decides that Boot comes
    // before Glass. The step after Glass must leave its panel open, as the checks below read it.
    if (device == InputDevice::Touch) {
      host.Tap(Find<CameraManager>()->SceneCam->WorldToScreen(Shown(name).Position()) +
               Find<AspectRatioEnforcer>()->RenderTextureOffset);
    } else {
      Use(Key::E, GamepadButton::South, {});
      Use(Key::Tab, GamepadButton::RightShoulder, {});
    }
    Look(fmt::format("investigation-{}", name));
  }
  EXPECT_EQ(TextOf("Glass/Info/Panel/Line"), "It lies outside.");
  EXPECT_FALSE(FindObject("Boot/Info")) << "only one panel is open at a time";
  // ElementsAre compares the whole list: examining Boot raises no event, though its clue card is
  // opened after loading.
  EXPECT_THAT(HeardEvents(), ElementsAre("found-glass"));
  Use(Key::C, GamepadButton::West, "Investigation Icon");
  StepSeconds(1);
  EXPECT_FALSE(FindObject("Investigatable Circle"));

  SaveAndLoad();
  ToggleCell();
  Choose("Tabs/Clues");
  Choose("Clues List/fixture-street");
  Choose("Cards/boot");
  EXPECT_THAT(TextOf("boot/Back/Explanation"), HasSubstr("The mud is red."));
  // scrap-0 belongs to the same street but was not found in this test, so its card must not show a
  // front.
  EXPECT_FALSE(FindObject("scrap-0/Front"));
  Look("clues");
}

TEST_P(DetectiveKitTest, TypesACode) {
  Find<NumberPadManager>(Search::IncludeInactive)->AllowNumberPad();
  // The first call sends 503, which is wrong, and the digits stay in the field when the pad
  // closes. The second call adds only 1, which completes 5031.
  SendCode("9<503");
  SendCode("1");
  EXPECT_THAT(HeardEvents(), ElementsAre("wrong-pin", "correct-pin"));
}

TEST_P(DetectiveKitTest, ARejectedCodeLightsTheResetKeyAndTheWordsNameTheKeysThatClearIt) {
  // The keys are drawn as the device's own symbols.
  const std::map<InputDevice, const char*> words{{InputDevice::Keyboard, "text-symbols_kb"},
                                                 {InputDevice::Gamepad, "text-symbols_xb"},
                                                 {InputDevice::Touch, "Tap Clear"}};
  // Reads the sprite afresh at every call, so the same check serves before and after clearing.
  const auto resetKeyLit = [] { return Shown("Keys/Clear").Get<Image>()->sprite.Name() == "cell/key-marked"; };
  Find<NumberPadManager>(Search::IncludeInactive)->AllowNumberPad();
  // The right digits in the wrong order: 5013 instead of 5031. It must still stand in the field
  // when the pad is opened again.
  SendCode("5013");
  Use(Key::N, GamepadButton::Select, "Number Pad Icon");
  StepSeconds(0.5);
  EXPECT_EQ(TextOf("Digits"), "5013");
  EXPECT_TRUE(resetKeyLit());
  // `at` throws for a device without an entry, so a new device needs its own words in the map.
  EXPECT_THAT(TextOf("Pad/Rejected"), HasSubstr(words.at(device)));
  Look("number-pad-rejected");

  // Whatever the words name clears the field at once.
  Use(Key::E, GamepadButton::South, "Keys/Clear");
  StepSeconds(0.5);
  EXPECT_EQ(TextOf("Digits"), "");
  EXPECT_FALSE(resetKeyLit());
  EXPECT_FALSE(FindObject("Pad/Rejected"));
  // The pad has to be closed here because SendCode begins by opening it with the same key.
  Use(Key::N, GamepadButton::Select, "Hide");
  SendCode("5031");
  EXPECT_THAT(HeardEvents(), ElementsAre("wrong-pin", "correct-pin"));
}

TEST_P(DetectiveKitTest, BrowsesEveryPageEmptyAndOverfull) {
  ToggleCell();
  // This first pass runs before FillEveryPage, so each page is seen without the fixture's entries.
  for (const char* tab : {"Home", "Messages", "News", "Logs", "Cases", "Clues", "Glossary"}) {
    Choose(fmt::format("Tabs/{}", tab));
    Look(fmt::format("empty-{}", tab));
  }
  ToggleCell();
  FillEveryPage();
  // The same objective is added three times on purpose, to show how repeats are displayed.
  for (int i = 0; i < 3; ++i) Find<ObjectiveManager>()->AddObjective("fixture.objective", true);
  Look("objective");
  SaveAndLoad();
  ToggleCell();
  // The urgent message and nine mails make 10, counted after loading, so the unread state must
  // have been saved.
  EXPECT_EQ(TextOf("Unread Messages/Value"), "10");
  Look("home");

  Choose("Tabs/Messages");
  Choose("Messages List/fixture-urgent");
  // Choosing the message a second time must change nothing: read-urgent is heard once, and the
  // unread count drops from 10 to 9, not to 8.
  Choose("Messages List/fixture-urgent");
  EXPECT_THAT(HeardEvents(), ElementsAre("read-urgent"));
  EXPECT_EQ(GameCell::Current()->Emails.GetNumberOfUnreadEmails(), 9);
  Look("messages");
  const auto reader = Shown("Article").GetInParents<ScrollView>();
  // A finger drags the text directly. The other devices must first move right, out of the list and
  // into the reader, before Down can scroll it.
  if (device == InputDevice::Touch) {
    Drag(ScreenRectOf(reader->object).Centre(), {0, 100});
  } else {
    Move(MoveDirection::Right);
    Move(MoveDirection::Down);
  }
  StepSeconds(0.5);
  EXPECT_LT(reader->VerticalPosition(), 1);

  Choose("Tabs/News");
  Choose("News List/fixture-news-0");
  EXPECT_EQ(TextOf("Article/Heading"), "Dock strike enters day 2");
  Look("news");
  Choose("Tabs/Logs");
  // Log entries go by the id given to CreateLogsButton, not by their title, so "0" is the first
  // log made.
  Choose("Logs List/0");
  EXPECT_EQ(TextOf("Article/Body"), "<color=#ffcf6b>Gary</color>: I was asleep. Ask anyone who was awake.\n");
  Look("logs");
  Choose("Tabs/Clues");
  Choose("Clues List/fixture-street");
  // scrap-8 here and fixture-person-13 below are the last entries added to their pages, so the
  // test must reach the far end of an overfull page.
  Choose("Cards/scrap-8");
  EXPECT_EQ(TextOf("scrap-8/Back/Explanation"), "Torn.");
  Choose("Tabs/Glossary");
  Choose("Glossary List/people");
  Choose("Cards/fixture-person-13");
  EXPECT_EQ(TextOf("fixture-person-13/Back/Explanation"), "Saw nothing, twice.");
  Look("glossary");
  ToggleCell();
  EXPECT_EQ(InputScopes::ActiveScope(), InputScope::Player);
}

TEST_P(DetectiveKitTest, ConfirmGoesIntoAPageAndBackComesOutAColumnAtATime) {
  if (device == InputDevice::Touch) GTEST_SKIP() << "a finger goes straight to what it means";
  // With two mails, fixture-mail-1 is the entry expected to be selected on entering the list,
  // which is the one added last.
  for (int i = 0; i < 2; ++i) cell->msgPanel->addNewMsg(fmt::format("fixture-mail-{}", i));
  cell->cluesPanel->addNewClue("fixture-street", "boot");
  // Gives "nothing" when no control is selected, so that a lost selection fails as a readable
  // comparison instead of following an empty reference.
  const auto selected = [] {
    const auto control = EventSystem::Current().Selected();
    return control ? std::string(control->Name()) : "nothing";
  };
  // Both keys go back.
  int backs = 0;
  const auto back = [&] {
    // Odd calls press Escape and even ones Backspace. With three calls a page, Messages gets
    // Escape, Backspace, Escape and Clues gets Backspace, Escape, Backspace, so each step back is
    // tried with both keys.
    Use(++backs % 2 ? Key::Escape : Key::Backspace, GamepadButton::East, {});
    StepSeconds(0.5);
  };
  const struct {
    const char *tab, *entry, *content;
  } pages[] = {{"Messages", "fixture-mail-1", "Reader Bar"}, {"Clues", "fixture-street", "boot"}};
  for (const auto& [tab, entry, content] : pages) {
    ToggleCell();
    Choose(fmt::format("Tabs/{}", tab));
    EXPECT_EQ(selected(), entry) << "confirming a tab enters its list";
    Choose(entry);
    Move(MoveDirection::Right);
    // An ASSERT, since the moves that follow mean nothing unless the content is selected.
    ASSERT_EQ(selected(), content);
    Move(MoveDirection::Left);
    EXPECT_EQ(selected(), entry) << "left goes back from what is open";
    Move(MoveDirection::Right);
    // Three steps back undo the way in: content to entry, entry to tab, and tab to the closed
    // communicator.
    back();
    EXPECT_EQ(selected(), entry);
    back();
    EXPECT_EQ(selected(), tab);
    EXPECT_TRUE(cell->IsCellOpen());
    back();
    StepSeconds(1);
    EXPECT_FALSE(cell->IsCellOpen()) << tab;
    EXPECT_EQ(InputScopes::ActiveScope(), InputScope::Player);
  }
}

TEST_P(DetectiveKitTest, FillsInASheetAndSubmitsIt) {
  cell->casesPanel->addNewCase("fixture-noise");
  cell->casesPanel->addNewCase("fixture-theft");
  // Only the theft is made ready; the noise case stays beside it in the list.
  cell->casesPanel->SetCaseReadyForSubmission("fixture-theft");
  Look("new-case");
  const auto openSheet = [&] {
    ToggleCell();
    Choose("Tabs/Cases");
    Choose("Cases List/fixture-theft");
  };
  const auto step = [&](const std::string& selector, MoveDirection direction) {
    // Touch taps the arrow beside the answer, while the others select the line and then move
    // sideways.
    if (device == InputDevice::Touch)
      return Choose(selector + (direction == MoveDirection::Left ? "/Gap/Previous" : "/Gap/Next"));
    Choose(selector);
    Move(direction);
  };
  openSheet();
  step("Selector 0", MoveDirection::Right);
  step("Selector 3", MoveDirection::Left);
  Look("sheet");
  Choose("Submit");
  Look("confirm");
  // Declining the confirmation must submit nothing: Submit is needed again, and only one event is
  // heard in the end.
  Choose("Keep Working");
  Choose("Submit");
  Choose("Submit Sheet");
  StepSeconds(1.5);
  EXPECT_THAT(HeardEvents(), ElementsAre("case-sheet-submitted"));
  EXPECT_EQ(InputScopes::ActiveScope(), InputScope::Player);

  SaveAndLoad();
  openSheet();
  Look("closed-sheet");
  EXPECT_EQ(TextOf("Selector 3/Gap/Answer"), "Nobody at all");
  // A closed sheet offers no line to choose, nor an arrow to tap.
  EXPECT_THROW(step("Selector 1", MoveDirection::Right), std::runtime_error);
  ToggleCell();
  EXPECT_THAT(GetSubmittedAttributes("fixture-theft"), ElementsAre("first", "unknown", "unknown", "second"));
}

// The generator ends each test's name with its device, as in TypesACode/Keyboard; these names must
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, DetectiveKitTest,
                         testing::Values(InputDevice::Keyboard, InputDevice::Gamepad, InputDevice::Touch),
                         [](const auto& each) { return EnumName(each.param); });

}  // namespace

}  // namespace sorvane
