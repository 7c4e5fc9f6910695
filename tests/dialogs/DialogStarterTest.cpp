/*
 * Plays dialogues in a headless game and checks what the player would see, hear of or be held up
 * by. The fixture writes dialogues as XML into the mounted content, has the library read them and
 * gives one to a starter. A test then steps frames until that starter awaits something, presses or
 * taps, and compares the director's notes, the stack of input scopes, the log of lines, the
 * reported problems or the picture itself. Content has to be written before a starter is given its
 * dialogue, and a dialogue begins at node 1.
 */
#include "dialogs/DialogStarter.h"

#include "dialogs/DialogCanvasContainer.h"
#include "dialogs/DialogStage.h"
#include "dialogs/DialogWidgets.h"
#include "dialogs/SpeechBubble.h"
#include "dialogs/XmlDialog.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game-support/DialogBox.h"
#include "localization/LocalizationManager.h"
#include "persistence/GameCell.h"
#include "persistence/GameState.h"
#include "scenes/SceneEventDispatcher.h"
#include "scenes/SceneHandler.h"
#include "ui/PromptIcon.h"

namespace sorvane {
namespace {

using enum DialogStarter::Awaiting;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class DialogStarterTest : public DialogStage {
 protected:
  explicit DialogStarterTest(bool directed = true) : DialogStage(directed) {}

  /// Makes these nodes the NPC's next dialogue.
  void Set(const std::string& nodes, const std::string& settings = "<screenspace>true</screenspace>") {
    // Writing the dialogues builds a new library, so the starter is given its dialogue only
    // afterwards.
    PutDialogs({{settings, nodes}});
    starter->SetNextDialog(Dialog::I_4_Norton_final);
  }

  /// Writes the dialogues 20 and 32 (I_4_Norton_final and I_4_Receptionist_waiting), with their settings and nodes, and
  /// reads them.
  static void PutDialogs(const std::vector<std::pair<std::string, std::string>>& settingsAndNodes) {
    std::string index;
    for (std::size_t i = 0; i < settingsAndNodes.size(); ++i) {
      const auto& [settings, nodes] = settingsAndNodes[i];
      // The first pair gets the number 20 and any later one 32, so two pairs are the limit: a
      // third would use 32 again. The first gives "20=some/folder/test0.xml", while its file is
      // put at Dialogs/test0.xml.
      index += fmt::format("{}=some/folder/test{}.xml\r\n", i == 0 ? 20 : 32, i);
      Content::Current().Put(fmt::format("Dialogs/test{}.xml", i),
                             fmt::format(R"(<Dialog><title lsref="test.title"/><settings>{}</settings>
                                            <DialogOptions>{}</DialogOptions></Dialog>)",
                                         settings, nodes));
    }
    Content::Current().Put("dialogindex.txt", index);
    ReloadDialogs();
  }

  // The rest goes in as raw XML, so a test can add any element to the node, or a broken one. The
  // line is a key into the localization, not the words themselves.
  static std::string Node(int id, std::string_view rest, std::string_view line = "test.line",
                          std::string_view speaker = "gary") {
    return fmt::format(
        R"(<DialogOption name="{}"><inhalt lsref="{}"/><speaker id="{}" lsref="test.speaker"/>{}</DialogOption>)", id,
        line, speaker, rest);
  }
  // A next of -1 ends the dialogue after this node.
  static std::string Last(int id, std::string_view speaker = "gary") {
    return Node(id, "<next>-1</next>", "test.line", speaker);
  }
  // Each pair is the node that the answer leads to and its condition, where an empty condition
  // asks for nothing. Tests often let the wrong answers lead to 9, a node that does not exist, so
  // that taking one cannot reach the expected end.
  static std::string Choices(std::initializer_list<std::pair<int, std::string_view>> targetsAndConditions) {
    std::string xml;
    for (const auto& [next, condition] : targetsAndConditions) {
      xml += fmt::format(R"(<choice lsref="test.answer" next="{}" condition="{}"/>)", next, condition);
    }
    return "<choices>" + xml + "</choices>";
  }

  /// Gives Gary these nodes and Saito, who has a line of his own, the next dialogue.
  Ref<DialogStarter> SetWithSaito(const std::string& garys, const std::string& saitosSettings) {
    // Both dialogues are written in one call, as a second call would write a new index and replace
    // test0.xml.
    PutDialogs({{"<screenspace>true</screenspace>", garys}, {saitosSettings, Last(1, "saito")}});
    starter->SetNextDialog(Dialog::I_4_Norton_final);
    const Ref<DialogStarter> saito = FindObject("Saito")->Get<DialogStarter>();
    saito->SetNextDialog(Dialog::I_4_Receptionist_waiting);
    return saito;
  }

  /// Saito, who speaks as the player comes near, at the last line of his talk to her, who stands by him.
  Ref<DialogStarter> SaitoAtTheEndOfATalkOnContact() {
    const Ref<DialogStarter> saito =
        SetWithSaito(Last(1),
                     "<screenspace>true</screenspace><contactsplayer>true</contactsplayer><dontwalktotarget>true"
                     "</dontwalktotarget>");
    player->SetPosition(saito->Position());
    // A fatal assertion cannot stand in a function that returns a value, so a null tells the
    // caller that Saito did not get there, and the caller asserts on it.
    if (!StepUntil([&] { return saito->Awaits() == Finish; })) return nullptr;
    return saito;
  }

  // A failed assertion leaves only this helper, and the test goes on from its next line. The
  // failure is still recorded, with later ones perhaps following from it.
  void Await(DialogStarter::Awaiting what) {
    ASSERT_TRUE(StepUntil([&] { return starter->Awaits() == what; }));
  }
  /// Until a press gives an answer.
  void AwaitAnswers() {
    ASSERT_TRUE(StepUntil([&] { return starter->TakesAnAnswer(); }));
  }
  // The press comes only once the dialogue awaits this, so it cannot be spent on an earlier moment
  // of the line.
  void Say(DialogStarter::Awaiting when) {
    Await(when);
    host.Press(Key::Space);
  }

  // Gives each line as its node's id and its speaker's colour, such as "1 #62a3dc", one log after
  // another.
  static std::vector<std::string> LoggedLines() {
    std::vector<std::string> lines;
    const GcDialogLogs& logs = GameCell::Current()->DialogLogs;
    for (const int id : logs.GetAllLogIds()) {
      for (const auto& line : logs.GetAllLinesForDialog(id)) lines.push_back(line.id + " " + line.speakerColor);
    }
    return lines;
  }

  /// How many pixels of the area differ between the pictures.
  static int PixelsThatDiffer(const Texture& picture, const Texture& other, const Rect& area) {
    const Vec2i size = picture.Size();
    // The screen counts upwards, the picture's rows downwards.
    const int top = size.y - static_cast<int>(area.Max().y);
    int pixels = 0;
    for (int y = std::max(0, top); y < std::min(size.y, top + static_cast<int>(area.height)); ++y) {
      for (int x = std::max(0, static_cast<int>(area.x)); x < std::min(size.x, static_cast<int>(area.Max().x)); ++x) {
        const Pixel a = picture.At(x, y), b = other.At(x, y);
        // The differences of the three channels are added up, and a sum of up to 6 passes as
        // equal: 2 + 2 + 2 does not count, 3 + 2 + 2 does.
        pixels += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 6;
      }
    }
    return pixels;
  }

  // The whole stack is compared, not only its top, so a scope left behind beneath the player's is
  // found too.
  void ExpectPlayerFree() {
    EXPECT_FALSE(starter->BTalking);
    EXPECT_THAT(InputScopes::StackContents(), ElementsAre(InputScope::Player));
  }
};

TEST_F(DialogStarterTest, PlaysFromTheInteractKeyThroughAChoiceAndAGateToTheEnd) {
  GameState::Current()->bVisitedLaura = true;
  director->gateAnswer = 2;
  // Node 1 carries a value and a scene event that are both marked 2, and node 3 a value marked 1.
  // The expectations below show the difference: the one marked 1 has arrived by the last line,
  // those marked 2 come only when the dialogue is over. The note "nod" stems from the text of node
  // 1's line.
  Set(Node(1,
           "<next>2</next><hasRelevance>2</hasRelevance><influences>late</influences><outcome>True</outcome>"
           "<influencesSceneLogic>2</influencesSceneLogic><sceneEventId>leave</sceneEventId>",
           "test.inline-event") +
      Node(2, Choices({{9, "!bVisitedLaura"}, {9, ""}, {3, " bVisitedLaura , !bWary"}, {9, "true"}, {9, ""}})) +
      Node(3,
           "<gated>mood</gated><hasRelevance>1</hasRelevance><influences>early</influences><outcome>false</outcome>" +
               Choices({{9, ""}, {4, "false"}}),
           "test.line", "dize") +
      Last(4));

  host.Press(Key::E);
  EXPECT_EQ(InputScopes::ActiveScope(), InputScope::Dialog);
  Say(Continue);
  Await(Choice);
  EXPECT_EQ(starter->OfferedChoices().size(), 3);
  AwaitAnswers();
  // Three of the five answers are offered. The first of them leads to the missing node 9, and Down
  // moves on to the second, whose two conditions both hold, as bVisitedLaura is true and bWary
  // false. It leads to node 3.
  host.Press(Key::Down);
  host.Press(Key::Enter);
  // The gate's branches count from one: the director's answer 2 takes the second, which leads to
  // node 4, although its condition reads "false".
  Say(Gate);
  Await(Finish);
  EXPECT_THAT(director->happenings, ElementsAre("nod", "early=false from I_4_Norton_final"));
  host.Press(Key::E);
  Step(5);

  ExpectPlayerFree();
  EXPECT_THAT(director->happenings, ElementsAre("nod", testing::_, "late=true from I_4_Norton_final", "leave"));
  EXPECT_THAT(LoggedLines(), ElementsAre("1 #62a3dc", "2 #62a3dc", "3 #a52a2a", "4 #62a3dc"));
  // The dialogue has the player walk to the place for talking, and she still stands there at its
  // end.
  EXPECT_EQ(player->Position().x, npc->GetTalkingPosition(*player).x);
}

TEST_F(DialogStarterTest, TheTimeOutTakesTheHighlightedAnswerAndATapStopsIt) {
  Set(Node(1, Choices({{9, ""}, {9, ""}, {2, ""}})) + Node(2, Choices({{3, ""}, {9, ""}})) +
      Node(3, Choices({{9, ""}, {4, ""}})) + Last(4));
  starter->LoadAndStartDialog();
  Await(Choice);
  StepSeconds(5.5);
  // A bar at half after 5.5 seconds means about 11 seconds for an answer, if it moves evenly.
  EXPECT_NEAR(Find<Timebar>()->bar->fillAmount, 0.5, 0.02);
  // The third answer is the only one that leads to node 2, so arriving there shows that the tap
  // was taken and not the highlighted answer.
  host.Tap(VisibleScreenRectOf(Find<DialogCanvasContainer>()->thirdOption->object).Centre());

  // The third button, which is still remembered, is not on offer now.
  Await(Choice);
  // Ten seconds are more than what was left for the first answer, so a time-out that the tap had
  // not stopped would have struck by now. Node 2's own time is not up yet.
  StepSeconds(10);
  EXPECT_EQ(starter->CurrentNode()->id, "2");
  EXPECT_EQ(starter->Awaits(), Choice);
  // Node 2 has only two answers, yet the third button is made the selected one in both places that
  // keep a selection. When the time is up, the dialogue must still go on to node 3, through the
  // first answer.
  Find<OptionBoxBackground>()->SetSelectedOption(Find<DialogCanvasContainer>()->thirdOption->object);
  Find<DialogCanvasContainer>()->thirdOption->Select();
  Await(Nothing);

  Await(Choice);
  Step(2);
  // Node 3's second answer leads to node 4. No key confirms it, so it is the time-out that takes
  // what Down has highlighted.
  host.Press(Key::Down);
  Await(Finish);
  EXPECT_EQ(starter->CurrentNode()->id, "4");
  host.Tap({640, 200});
  ExpectPlayerFree();
}

TEST_F(DialogStarterTest, TheTimeOutGivesALineWithTagsNoMoreTimeThanItsWordsAlone) {
  std::vector<float> fills;
  for (const std::string line : {"test.line", "test.dressed-up"}) {
    SCOPED_TRACE(line);
    Set(Node(1, Choices({{2, ""}}), line) + Last(2));
    starter->LoadAndStartDialog();
    Await(Choice);
    StepSeconds(1);
    fills.push_back(Find<Timebar>()->bar->fillAmount);
    starter->FinishDialog();
    Step(5);
  }
  // A bar that had not moved from full would make the next comparison hold for any two lines, so
  // it must have begun to run. Both runs take the same steps, which is why the fills can be
  // compared exactly.
  EXPECT_LT(fills[0], 1);
  EXPECT_EQ(fills[0], fills[1]);
}

TEST_F(DialogStarterTest, InAGroupEachSpeakerHasTheirOwnBubbleAndColour) {
  const Ref<DialogStarter> other = FindObject("Saito")->Get<DialogStarter>();
  // Saito says the first line and the player the second. Her emotion is empty, so the portrait
  // stays the one that Saito's line has put up.
  Set(Node(1, "<next>2</next><emotion>Smile</emotion>", "test.line", "saito") +
          Node(2, "<next>-1</next><emotion/>", "test.line", "dora"),
      "<screenspace>true</screenspace><multiplespeakers>true</multiplespeakers>");
  starter->LoadAndStartDialog();
  Await(Continue);
  EXPECT_TRUE(other->goDotsSpeechBubble->IsActive());
  Say(Continue);
  Await(Finish);
  EXPECT_FALSE(other->goDotsSpeechBubble->IsActive());
  EXPECT_TRUE(player->goPlayerSpeechBubble->IsActive());
  EXPECT_EQ(Find<DialogCanvasContainer>()->characterPortrait->sprite.Name(), "portraits/saito.Smile");
  EXPECT_THAT(LoggedLines(), ElementsAre("1 #ffcf6b", "2 #a52a2a"));
}

TEST_F(DialogStarterTest, FaultyContentNeverLocksThePlayerIn) {
  starter->LoadAndStartDialog();
  EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("No dialog is set")));

  // The gated case has two branches, so an answer of 3 points to none.
  director->gateAnswer = 3;
  // Each case pairs faulty nodes with a part of the problem they must report. The unknown name in
  // "false, bUnheardOf" is found although the part before it already fails, and -1 ends a dialogue
  // as a next but counts as a missing node in an answer. bWary is false here, so the answer that
  // asks for it is not offered.
  const std::pair<std::string, std::string> cases[] = {
      {"<unclosed>", "not found"},
      {Last(2), "no dialog node with the id: 1"},
      {Node(1, Choices({{1, "false, bUnheardOf"}})), "cannot be played"},
      {Node(1, "<next>7</next>"), "no node '7'"},
      {Node(1, Choices({{-1, ""}})), "no node '-1'"},
      {Node(1, Choices({{1, "bWary"}})), "offers no answer"},
      {Node(1, "<gated>mood</gated>" + Choices({{1, ""}, {1, ""}})), "no branch"},
      {Node(1, "<next>-1</next><hasRelevance>2</hasRelevance><outcome>maybe</outcome>"), "neither true nor false"},
  };
  for (const auto& [nodes, message] : cases) {
    SCOPED_TRACE(nodes);
    Set(nodes);
    starter->LoadAndStartDialog();
    // The presses are limited, so that a dialogue which does not let go fails the test instead of
    // hanging it.
    for (int i = 0; i < 300 && starter->BTalking; ++i) host.Press(Key::Space);
    ExpectPlayerFree();
    // One fault may report more than one problem, so the expected one only has to be among them.
    EXPECT_THAT(log.TakeProblems(), testing::Contains(HasSubstr(message)));
  }
}

/// A scene's people start before its director is loaded, and a bystander's own dialogue may ask the director.
class ASceneStarts : public DialogStarterTest {
 protected:
  ASceneStarts() : DialogStarterTest(false) {}

  /// The bystander, started while no director is loaded, with answers that ask for these.
  Ref<DialogStarter> Bystander(std::string_view condition, std::string_view otherCondition) {
    // The dialogue is written before the bystander is created, since he brings his own and nobody
    // calls SetNextDialog for him.
    PutDialogs(
        {{"<screenspace>true</screenspace>", Node(1, Choices({{2, condition}, {2, otherCondition}})) + Last(2)}});
    const Ref<DialogStarter> bystander = Instantiate("Stage Bystander")->Get<DialogStarter>();
    Step(2);
    EXPECT_EQ(bystander->NextDialog(), Dialog::I_4_Norton_final);
    // Taking the problems here also separates the two phases: what a test takes later was reported
    // once the director was there.
    EXPECT_THAT(log.TakeProblems(), IsEmpty()) << "asked before a director could answer";
    SceneHandler::Instance()->SwitchToSceneDirector(*director);
    Step(2);
    return bystander;
  }
};

TEST_F(ASceneStarts, ABystandersOwnDialogueAsksTheDirectorOnceItIsThere) {
  // The fixture's starter is replaced by the bystander, so that Say and Await watch him. As bWary
  // is false, only the second answer holds; both lead to node 2, so it is the condition that tells
  // them apart.
  starter = Bystander("bWary", "!bWary");
  EXPECT_THAT(log.TakeProblems(), IsEmpty());
  starter->LoadAndStartDialog();
  Say(Choice);
  ASSERT_EQ(starter->OfferedChoices().size(), 1U);
  EXPECT_EQ(starter->OfferedChoices()[0]->condition, "!bWary");
  EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

TEST_F(ASceneStarts, AConditionThatNothingAnswersIsToldWithItsAnswerAndWhyOnceTheDirectorIsThere) {
  Bystander("bWary", "!bWary, bUnheardOf");
  // Answers are counted from one in the message, so the second choice is answer 2. The condition
  // is quoted whole and the unknown name on its own, and bWary is not complained about, as the
  // director has it.
  EXPECT_THAT(log.TakeProblems(),
              ElementsAre("The dialog I_4_Norton_final cannot be played: answer 2 of node '1' asks for \"!bWary, "
                          "bUnheardOf\": 'bUnheardOf' is neither a story flag nor a bool of NoteTakingDirector; name "
                          "one of those"));
}

TEST_F(DialogStarterTest, FinishingAtAnyMomentLeavesNothingRunning) {
  Set(Node(1, Choices({{2, ""}}), "test.inline-event") + Last(2));
  // The moments spread from just after the start to long after the line, so that the dialogue is
  // cut off in different states. The same starter is used again each time, which also shows that
  // an early end does not spoil the next start.
  for (const double moment : {0.2, 0.6, 1.5, 5.0, 13.2}) {
    SCOPED_TRACE(moment);
    starter->LoadAndStartDialog();
    StepSeconds(moment);
    starter->FinishDialog();
    // The log is kept as it stands right after the end and the director's notes are emptied. In
    // the 15 seconds that follow, a time-out, an event or a line that was still under way would
    // show up in one of them.
    const auto logged = LoggedLines();
    director->happenings.clear();
    StepSeconds(15);

    ExpectPlayerFree();
    EXPECT_EQ(starter->Awaits(), Nothing);
    EXPECT_EQ(LoggedLines(), logged);
    EXPECT_THAT(director->happenings, IsEmpty());
    EXPECT_FALSE(Find<Timebar>());
    EXPECT_FALSE(FindObject("Option 1"));
  }
}

TEST_F(DialogStarterTest, ASpeakerWhoIsSwitchedOffLetsThePlayerGo) {
  Set(Last(1));
  starter->LoadAndStartDialog();
  Await(Finish);
  npc->object.SetActive(false);
  // No frame is stepped after the speaker goes, so the player has to be let go within SetActive
  // itself.
  ExpectPlayerFree();
  EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("switched off")));
}

TEST_F(DialogStarterTest, ASecondStartOrAnotherLineReplacesWhatIsShown) {
  Set(Node(1, Choices({{2, ""}})) + Last(2));
  starter->LoadAndStartDialog();
  Await(Choice);
  starter->LoadAndStartDialog();
  // The old answers are gone as soon as the second start returns, without a frame in between.
  EXPECT_FALSE(FindObject("Option 1"));
  Await(Choice);

  // This replaces the words only: node 1 stays the current one, and its single answer is offered
  // again after the new line.
  starter->TypeStart({.rawText = "On second thoughts"});
  Await(Choice);
  EXPECT_THAT(Find<DialogCanvasContainer>()->text->text, HasSubstr("On second thoughts"));
  EXPECT_EQ(starter->OfferedChoices().size(), 1);
  // No key is pressed at the choice, so the time-out gives the answer and the last line follows.
  Say(Finish);
  Step();
  ExpectPlayerFree();
}

TEST_F(DialogStarterTest, TheBoxIsNeverSeenWithoutALineOrAPortrait) {
  Set(Node(1, "<next>2</next>") + Last(2));
  const Ref<DialogCanvasContainer> box = Find<DialogCanvasContainer>();
  starter->LoadAndStartDialog();
  int framesSeen = 0;
  for (int frame = 0; frame < 8 * kFramesPerSecond; ++frame) {
    // Checked in each frame before the next step, so that even a single frame with an empty box
    // fails.
    ASSERT_FALSE(BoxIsSeen(*box) && BoxIsEmpty(*box)) << "empty in frame " << frame << " after the start";
    framesSeen += BoxIsSeen(*box);
    // A press a second carries the dialogue through both lines to its end well within the eight
    // seconds.
    if (frame % kFramesPerSecond == 0 && starter->Awaits() != Nothing) host.Press(Key::Space);
    Step();
  }
  // A box that did not come up at all would pass the check in the loop, so it has to be seen for
  // more than a second.
  EXPECT_GT(framesSeen, kFramesPerSecond);
  EXPECT_FALSE(BoxIsSeen(*box));
  ExpectPlayerFree();
}

// Read from the picture: wherever an answer's button changes what is drawn, its words change it too.
TEST_F(DialogStarterTest, AnAnswerIsNeverSeenWithoutItsWords) {
  const Ref<DialogCanvasContainer> box = Find<DialogCanvasContainer>();
  const auto differ = PixelsThatDiffer;
  // How many pixels of the area the picture loses without these graphics.
  const auto drawnBy = [&](const Texture& picture, const Rect& area, const std::vector<Ref<Graphic>>& graphics) {
    for (const auto& graphic : graphics) graphic->SetEnabled(false);
    const Texture without = host.Picture();
    // Switched on again before the next step, so that measuring leaves no trace in the frames that
    // follow.
    for (const auto& graphic : graphics) graphic->SetEnabled(true);
    return differ(picture, without, area);
  };
  // Four times as fast, which still shows each moment of the answers' coming and going in several frames.
  Time::SetScale(4);
  for (const bool byKey : {true, false}) {
    SCOPED_TRACE(byKey ? "taken by a key" : "taken when the time is up");
    Set(Node(1, Choices({{2, ""}, {2, ""}})) + Last(2));
    starter->LoadAndStartDialog();
    int framesSeen = 0;
    std::optional<Texture> last;
    // Six seconds at four times the speed are 24 seconds of play, enough for the time-out to take
    // an answer when no key does. The loop stops early at the last line.
    for (int frame = 0; frame < 6 * kFramesPerSecond && starter->Awaits() != Finish; ++frame, Step()) {
      if (byKey && starter->Awaits() == Choice && frame % kFramesPerSecond == 0) host.Press(Key::Enter);
      Texture picture = host.Picture();
      // Where the answers stand as they stood, the picture tells nothing new: it need not be drawn without them.
      const Rect answers = ScreenRectOf(*box->optionBox);
      if (!last || !box->optionBox->IsActive() || differ(picture, *last, answers) > 0) {
        for (std::size_t option = 0; option < 2; ++option) {
          const Ref<Button> button = box->Options()[option];
          if (!button->object.IsActive()) continue;
          const Rect area = ScreenRectOf(button->object);
          // A button may be active and still draw nothing, as before it has faded in. Such a frame
          // asks nothing of its words.
          if (drawnBy(picture, area, button->object.GetAllInChildren<Graphic>()) == 0) continue;
          ++framesSeen;
          ASSERT_GT(drawnBy(picture, area, {box->OptionText(option)}), 0)
              << "answer " << option + 1 << " is seen without its words, " << frame << " frames after the start";
        }
      }
      last = std::move(picture);
    }
    EXPECT_EQ(starter->Awaits(), Finish);
    // Without enough frames in which a button was seen, the check on the words would have proved
    // little.
    EXPECT_GT(framesSeen, 10);
    starter->FinishDialog();
    Step(5);
  }
  Time::SetScale(1);
}

TEST_F(DialogStarterTest, APressMeantForTheLineNeverGivesAnAnswerThatThePlayerHasNotSeen) {
  const Ref<DialogCanvasContainer> box = Find<DialogCanvasContainer>();
  // Each run starts the dialogue afresh and stops at the same moment, which makes the frames
  // counted from there comparable. Both answers lead to node 2, so it does not matter which one a
  // press gives.
  const auto start = [&] {
    Set(Node(1, Choices({{2, ""}, {2, ""}})) + Last(2));
    starter->LoadAndStartDialog();
    // The buttons come the moment the line has been written out.
    return StepUntil([&] { return box->Options()[0]->object.IsActive(); });
  };
  const auto finish = [&] {
    starter->FinishDialog();
    Step(5);
  };

  // From the picture: the frame, counted from the end of the line, from which the answers look as they go on looking.
  // The first is highlighted once they take a key, so the last tells.
  ASSERT_TRUE(start());
  std::vector<Texture> pictures;
  for (int frame = 0; frame < 3 * kFramesPerSecond; ++frame, Step()) pictures.push_back(host.Picture());
  const Rect answer = ScreenRectOf(box->Options()[1]->object);
  // Walks back from the last picture for as long as they look the same. If the pictures from 50 on
  // match the last one and 49 does not, it stops at 50, the first frame with the answers in full
  // sight.
  int inSight = static_cast<int>(pictures.size());
  while (inSight > 0 && PixelsThatDiffer(pictures[inSight - 1], pictures.back(), answer) == 0) --inSight;
  // At 0 the answers would have looked finished from the first picture, and the presses below
  // would have nothing to measure. A value near the end would mean that they were still changing.
  ASSERT_GT(inSight, 0) << "the answers are there from the end of the line";
  ASSERT_LT(inSight, 2 * kFramesPerSecond) << "the answers never come";
  finish();

  // The player goes on with the line at these moments after it has been written out, with the key that gives answers.
  constexpr int kMomentToTakeThemIn = kFramesPerSecond * 2 / 5;
  for (const int pressedAt : {0, 30, 55, 60, 63, 70, 80, 120}) {
    SCOPED_TRACE(fmt::format("pressed {} frames after the line", pressedAt));
    ASSERT_TRUE(start());
    Step(pressedAt);
    host.Press(Key::E);
    // Two seconds let a press that was taken show its effect, and are too short for the time-out
    // to give the answer instead.
    StepSeconds(2);
    const bool given = starter->CurrentNode()->id == "2";
    // A press that gives nothing is fine at the early moments, so only those that gave an answer
    // are checked here. The late ones are held to giving one below.
    if (given) {
      EXPECT_GE(pressedAt, inSight + kMomentToTakeThemIn)
          << "an answer is given " << pressedAt - inSight << " frames after the answers are in full sight";
    }
    if (pressedAt >= 2 * kFramesPerSecond) EXPECT_TRUE(given) << "a press once they have been seen gives one";
    finish();
  }
}

TEST_F(DialogStarterTest, TheEventThatEndsADialogueMayBeginTheNext) {
  Set(Node(1, "<next>-1</next><influencesSceneLogic>2</influencesSceneLogic><sceneEventId>again</sceneEventId>"));
  starter->LoadAndStartDialog();
  Say(Finish);
  // The press ends the first run, and its event starts the same dialogue again, so this waits for
  // the last line of the second run.
  Await(Finish);
  EXPECT_TRUE(starter->BTalking);
  EXPECT_EQ(Find<DialogCanvasContainer>()->box->Get<CanvasGroup>()->alpha, 1);
  // The second run must take the place of the first. A scope that was entered twice, or left once
  // too often, would show in the stack.
  EXPECT_THAT(InputScopes::StackContents(), ElementsAre(InputScope::Dialog, InputScope::Player));
}

TEST_F(DialogStarterTest, ALineWithoutAnAnswerIsLoggedEvenIfItsEndBeginsTheNextDialogue) {
  Set(Node(
      1, "<influencesSceneLogic>2</influencesSceneLogic><sceneEventId>again</sceneEventId>" + Choices({{1, "bWary"}})));
  starter->LoadAndStartDialog();
  // The node is there and then gone: that is the moment when the first run has ended for want of
  // an answer. BTalking is true all the same, as the event has already begun the next run.
  ASSERT_TRUE(StepUntil([&] { return starter->CurrentNode(); }));
  ASSERT_TRUE(StepUntil([&] { return !starter->CurrentNode(); }));
  EXPECT_TRUE(starter->BTalking);
  EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("offers no answer")));

  // Without this the second run would offer no answer either and would start a third. Now it stops
  // at its choice, where the log can be read.
  director->bWary = true;
  Await(Choice);
  EXPECT_THAT(LoggedLines(), ElementsAre("1 #62a3dc"));
}

TEST_F(DialogStarterTest, ATouchWhileAnotherHasTheBoxStartsOnceThePlayerIsFreeIfHeStays) {
  const Ref<DialogStarter> saito =
      SetWithSaito(Node(1, Choices({{2, ""}})) + Last(2),
                   "<screenspace>true</screenspace><contactsplayer>true</contactsplayer><dontwalktotarget>true"
                   "</dontwalktotarget>");
  // The run in which the player goes away again comes first, as it brings her back to her place.
  // The second leaves her standing by Saito.
  for (const bool stays : {false, true}) {
    SCOPED_TRACE(stays);
    starter->LoadAndStartDialog();
    Await(Choice);
    const Vec2 place = player->Position();
    player->SetPosition(saito->Position());
    Step(2);
    EXPECT_FALSE(saito->BTalking);
    EXPECT_THAT(InputScopes::StackContents(), ElementsAre(InputScope::Dialog, InputScope::Player));
    // She leaves while the box is still taken, so nobody is near Saito when it becomes free and
    // his start must lapse.
    if (!stays) player->SetPosition(place);

    Step(2);
    host.Press(Key::Enter);
    Say(Finish);
    Step(5);
    EXPECT_FALSE(starter->BTalking);
    EXPECT_EQ(saito->BTalking, stays);
    if (stays) {
      ASSERT_TRUE(StepUntil([&] { return saito->Awaits() == Finish; }));
      host.Press(Key::Space);
      Step(5);
    }
    ExpectPlayerFree();
    EXPECT_FALSE(saito->BTalking);
  }
  // Gary's second log has replaced the first.
  EXPECT_THAT(LoggedLines(), ElementsAre("1 #62a3dc", "2 #62a3dc", "1 #ffcf6b"));
}

TEST_F(DialogStarterTest, ADirectorsStartWaitsForTheDialogueInTheBoxUnlessItsLineWaitsForThatStep) {
  const Ref<DialogStarter> saito = SetWithSaito(Last(1), "<screenspace>true</screenspace>");
  starter->LoadAndStartDialog();
  Await(Finish);
  saito->LoadAndStartDialog();
  StepSeconds(2);
  EXPECT_FALSE(saito->BTalking);
  // Saito has not begun, yet waiting for his dialogue is not over. A step that waits for him would
  // otherwise go on before he has said a word.
  EXPECT_FALSE(WaitForDialog(saito).IsOver());
  EXPECT_THAT(InputScopes::StackContents(), ElementsAre(InputScope::Dialog, InputScope::Player));
  host.Press(Key::Space);
  ASSERT_TRUE(StepUntil([&] { return saito->Awaits() == Finish; }));
  EXPECT_FALSE(starter->BTalking);
  host.Press(Key::Space);
  Step(5);
  ExpectPlayerFree();

  // The step that the line waits for lets Saito speak, or has another step do it, and waits for him.
  const std::pair<std::string, std::vector<std::string>> steps[] = {
      {"hand-over", {"hand-over"}},
      {"hand-over-later", {"hand-over-later"}},
      {"relay", {"call-saito", "relay"}},
      {"hand-over-through-a-helper", {"hand-over-through-a-helper"}},
  };
  for (const auto& [step, happenings] : steps) {
    SCOPED_TRACE(step);
    director->happenings.clear();
    // The step is called from within the text of Gary's first line, so that this line waits for a
    // step which in turn waits for Saito. If Saito waited for the box as above, neither would go
    // on, so Gary's dialogue has to give way.
    SetWithSaito(Node(1, "<next>2</next>", "test." + step) + Last(2), "<screenspace>true</screenspace>");
    starter->LoadAndStartDialog();
    ASSERT_TRUE(StepUntil([&] { return saito->BTalking; }));
    EXPECT_FALSE(starter->BTalking);
    EXPECT_THAT(InputScopes::StackContents(), ElementsAre(InputScope::Dialog, InputScope::Player));
    ASSERT_TRUE(StepUntil([&] { return saito->Awaits() == Finish; }));
    EXPECT_THAT(Find<DialogCanvasContainer>()->text->text, Not(HasSubstr("Go on")));
    host.Press(Key::Space);
    Step(5);
    ExpectPlayerFree();
    // The step runs to its end exactly once, although the line that called it has been replaced
    // meanwhile.
    EXPECT_EQ(director->happenings, happenings);
    EXPECT_EQ(starter->Awaits(), Nothing);
    EXPECT_FALSE(saito->BTalking);
  }
  EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

TEST_F(DialogStarterTest, AStartThatTheAwaitedStepDidNotAskForWaitsUntilTheDialogueInTheBoxHasPlayedToItsEnd) {
  const Ref<DialogStarter> saito =
      SetWithSaito(Node(1, "<next>2</next>", "test.inline-event") + Last(2), "<screenspace>true</screenspace>");
  // Neither start comes from the step that the line waits for: one is made directly, the other by
  // a step dispatched on its own. The latter notes its name only after Saito has spoken, so it
  // comes after "nod".
  const std::tuple<std::string, std::function<void()>, std::vector<std::string>> starts[] = {
      {"a start from outside the story", [&] { saito->LoadAndStartDialog(); }, {"nod"}},
      {"another step's start", [] { DispatchSceneEvent("call-saito"); }, {"nod", "call-saito"}},
  };
  for (const auto& [start, deed, happenings] : starts) {
    SCOPED_TRACE(start);
    director->happenings.clear();
    starter->LoadAndStartDialog();
    // The line waits for its own short step now.
    ASSERT_TRUE(StepUntil([&] { return !director->happenings.empty(); }));
    deed();
    Step();
    EXPECT_TRUE(starter->BTalking);
    EXPECT_FALSE(saito->BTalking);
    EXPECT_TRUE(saito->IsWaitingForTheBox());

    Await(Continue);
    // The words that follow the event in the same line still come, so the waiting start has not
    // cut the line short.
    EXPECT_THAT(Find<DialogCanvasContainer>()->text->text, HasSubstr("Yes."));
    host.Press(Key::Space);
    Say(Finish);
    ASSERT_TRUE(StepUntil([&] { return saito->Awaits() == Finish; }));
    EXPECT_FALSE(starter->BTalking);
    host.Press(Key::Space);
    Step(5);
    ExpectPlayerFree();
    EXPECT_FALSE(saito->BTalking);
    EXPECT_EQ(director->happenings, happenings);
  }
  EXPECT_THAT(LoggedLines(), ElementsAre("1 #62a3dc", "2 #62a3dc", "1 #ffcf6b"));
  EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

TEST_F(DialogStarterTest, AWorldSpaceLineLeavesThePlayerFreeAndFiresItsEventAtOnce) {
  // With empty settings the dialogue is not in screen space and its lines stand in a bubble in the
  // world. An event marked 2 waits for the end of a dialogue in the box, but here it has come
  // right after the presses, and once only.
  Set(Node(1, "<next>2</next><influencesSceneLogic>2</influencesSceneLogic><sceneEventId>leave</sceneEventId>") +
          Last(2),
      "");
  host.Press(Key::E);
  host.Press(Key::E);
  ExpectPlayerFree();
  EXPECT_THAT(director->happenings, ElementsAre("leave"));
  // The bubble still stands after three seconds and has closed by the fourth, with no press
  // needed. Its line does not enter the log.
  StepSeconds(3);
  EXPECT_TRUE(starter->goWorldSpaceBubble->IsActive());
  StepSeconds(1);
  EXPECT_FALSE(starter->goWorldSpaceBubble->IsActive());
  EXPECT_THAT(LoggedLines(), IsEmpty());
}

TEST_F(DialogStarterTest, TheBoxTakesOverFromTheSpeakersOwnBubble) {
  // The first dialogue shows a bubble in the world and the second uses the box, so one starter
  // passes from one kind to the other.
  PutDialogs({{"", Last(1)}, {"<screenspace>true</screenspace>", Node(1, "<next>2</next>") + Last(2)}});
  starter->SetNextDialog(Dialog::I_4_Norton_final);
  starter->LoadAndStartDialog();
  Step();
  ASSERT_TRUE(starter->goWorldSpaceBubble->IsActive());

  starter->SetNextDialog(Dialog::I_4_Receptionist_waiting);
  starter->LoadAndStartDialog();
  EXPECT_FALSE(starter->goWorldSpaceBubble->IsActive());
  EXPECT_FALSE(starter->IsShowingWorldSpaceLine());
  // The say key is heard at once, not only once the bubble would have closed.
  Say(Continue);
  Say(Finish);
  Step(5);
  ExpectPlayerFree();
  // Long enough for the first bubble's own time to run out, so an end that was still pending from
  // it would do its harm now.
  StepSeconds(4);
  EXPECT_FALSE(starter->goWorldSpaceBubble->IsActive());
  EXPECT_THAT(log.TakeProblems(), IsEmpty());
}

TEST_F(DialogStarterTest, ABystandersLineIsNotDrawnWhileAConversationIsOn) {
  PutDialogs({{"<screenspace>true</screenspace>", Node(1, "<next>2</next>") + Last(2)}, {"", Last(1, "saito")}});
  starter->SetNextDialog(Dialog::I_4_Norton_final);
  const Ref<DialogStarter> saito = FindObject("Saito")->Get<DialogStarter>();
  saito->SetNextDialog(Dialog::I_4_Receptionist_waiting);
  // The line has to outlast the whole conversation, or its bubble would be missing at the end for
  // the wrong reason.
  saito->AdaptWSTime(60);
  // Whether the bubble's place in the picture shows anything that is not there without it.
  const auto bubbleIsDrawn = [&] {
    const Rect place = ScreenRectOf(*saito->goWorldSpaceBubble);
    const Texture with = host.Picture();
    saito->goWorldSpaceBubble->SetActive(false);
    const Texture without = host.Picture();
    saito->goWorldSpaceBubble->SetActive(true);
    // The rows are turned over as in PixelsThatDiffer, but here a pixel counts at the slightest
    // difference, as one is enough to show that something is drawn.
    const int top = with.Size().y - static_cast<int>(place.y + place.height);
    int differ = 0;
    for (int y = std::max(top, 0); y < std::min(top + static_cast<int>(place.height), with.Size().y); ++y) {
      for (int x = std::max(static_cast<int>(place.x), 0);
           x < std::min(static_cast<int>(place.x + place.width), with.Size().x); ++x) {
        differ += with.At(x, y) != without.At(x, y);
      }
    }
    return differ > 0;
  };

  saito->LoadAndStartDialog();
  StepSeconds(2);
  ASSERT_TRUE(saito->IsShowingWorldSpaceLine());
  // Shows first that the bubble can be seen from here at all, without which its absence during the
  // conversation would mean nothing.
  EXPECT_TRUE(bubbleIsDrawn()) << "before the conversation";
  starter->LoadAndStartDialog();
  Await(Continue);
  // The line goes on running while it is hidden: only the drawing stops, which is why the bubble
  // can come back later.
  ASSERT_TRUE(saito->IsShowingWorldSpaceLine());
  EXPECT_FALSE(bubbleIsDrawn()) << "while the box is up";
  // A radio's or a loudspeaker's voice is part of the scene's story, and goes on.
  saito->goWorldSpaceBubble->Get<SpeechBubble>()->overConversations = true;
  Step();
  EXPECT_TRUE(bubbleIsDrawn()) << "a voice that speaks over conversations";
  saito->goWorldSpaceBubble->Get<SpeechBubble>()->overConversations = false;
  Say(Continue);
  Say(Finish);
  // The box may still be on the screen after the talk is over, so both have to end before the
  // bubble is looked for.
  ASSERT_TRUE(StepUntil([&] { return !starter->BTalking && !Find<DialogCanvasContainer>()->IsBoxShown(); }));
  Step(2);
  ASSERT_TRUE(saito->IsShowingWorldSpaceLine());
  EXPECT_TRUE(bubbleIsDrawn()) << "after the conversation";
}

TEST_F(DialogStarterTest, APhoneCallRingsTalksAndHangsUp) {
  Set(Last(1));
  const Vec2 place = player->Position();
  // With true the cell rings first, in a scope of its own, and the talk follows within a second.
  // With false, as further down, it begins at once. In both cases the talk runs in the cutscene
  // scope.
  const AwaitableRoutine call = starter->StartPhoneCall(true);
  EXPECT_EQ(InputScopes::ActiveScope(), InputScope::RingingCell);
  StepSeconds(1);
  EXPECT_EQ(InputScopes::ActiveScope(), InputScope::Cutscene);
  Say(Finish);
  // The last press does not finish the call yet. Hanging up takes further frames, and a scene that
  // waits for the call goes on only after them.
  EXPECT_FALSE(call.HasFinished());
  ASSERT_TRUE(StepUntil([&] { return call.HasFinished(); }));

  ExpectPlayerFree();
  EXPECT_THAT(director->happenings, ElementsAre("dize-close-cell"));
  // In a call nobody walks: the player stays where she was, and the caller has no parent once it
  // is over.
  EXPECT_EQ(player->Position().x, place.x);
  EXPECT_EQ(npc->object.Parent(), nullptr);

  const AwaitableRoutine callBack = starter->StartPhoneCall(false);
  EXPECT_EQ(InputScopes::ActiveScope(), InputScope::Cutscene);
  Say(Finish);
  ASSERT_TRUE(StepUntil([&] { return callBack.HasFinished(); }));
  ExpectPlayerFree();
}

// A scene's step may have one who spoke as the player came near wait for a press next: the key shows over the player
// again as at anyone else who waits for one.
TEST_F(DialogStarterTest, TheKeyShowsAgainOnceOneWhoSpokeAsThePlayerCameNearWaitsForAPress) {
  const Ref<DialogStarter> saito = SaitoAtTheEndOfATalkOnContact();
  const Ref<PromptIcon> prompt = player->Get<PromptIcon>();
  ASSERT_TRUE(saito && prompt);
  host.Press(Key::Space);
  Step(5);
  ExpectPlayerFree();
  EXPECT_FALSE(saito->BTalking);
  // This dialogue has no contactsplayer setting, so Saito now needs a press, with the player
  // already beside him. The prompt has to come back without her leaving and returning.
  saito->SetNextDialog(Dialog::I_4_Norton_final);
  Step(3);
  EXPECT_TRUE(prompt->BVisible) << "no key over the player by Saito, who waits for it";
}

TEST_F(DialogStarterTest, TheKeyShowsOverOneWhoSpokeAsThePlayerCameNearWhileAPressWouldStartHimAgain) {
  const Ref<DialogStarter> saito = SaitoAtTheEndOfATalkOnContact();
  const Ref<PromptIcon> prompt = player->Get<PromptIcon>();
  ASSERT_TRUE(saito && prompt);
  // As the air seller on the Drovia terrace, whose call is said on contact and who calls the same again next: the
  // player is within reach already, so that only a press would start it.
  saito->SetNextDialog(Dialog::I_4_Receptionist_waiting);
  host.Press(Key::Space);
  Step(5);
  ExpectPlayerFree();
  EXPECT_FALSE(saito->BTalking);
  Step(3);
  EXPECT_TRUE(prompt->BVisible) << "no key over the player by Saito, whom a press would answer";
  // The key that is shown has to keep its promise, so the press must really start him.
  host.Press(Key::E);
  Step(3);
  EXPECT_TRUE(saito->BTalking) << "the press did not start Saito";
}

}  // namespace
}  // namespace sorvane
