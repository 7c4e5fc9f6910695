/*
 * Checks how screenplays, strings and communicator entries are compiled into the XML and JSON that
 * the game reads. Each test compiles small sources, then reads the results back through the game's
 * own XML types and looks texts up by id, so that a reference and its string are checked together.
 * Dialogues go through Play and Flow, which turn a script into a list of nodes and their targets.
 * Mistakes are matched on line and message, and for screenplays a dialogue after the mistake must
 * still be built.
 */
#include "communicator/XmlCases.h"
#include "communicator/XmlClues.h"
#include "communicator/XmlEmails.h"
#include "dialogs/XmlSubtitles.h"
#include "engine/core/Xml.h"
#include "localization/IdUtil.h"
#include "tools/ContentTest.h"

namespace content {
namespace {

using namespace sorvane;
using testing::ElementsAre;
using testing::HasSubstr;

class ScriptStage : public ContentTest {
 protected:
  template <class T>
  T Read(const std::string& name) {
    // A file that was not built makes at() throw, which fails the test there.
    return engine::DeserializeFromXml<T>(files.at(name));
  }

  // Tells an id that no string has, "missing", from a string without a text, which gives an empty
  // one.
  std::string TextOf(const std::string& id) {
    for (const auto& entry : Read<XmlLocalization>("localization/en_US.xml").strings) {
      if (entry.id == id) return entry.text.value_or("");
    }
    return "missing";
  }

  // The text goes on from the header's own line, so it may begin with a title, options or the
  // first spoken line. The checks are EXPECT because gtest's ASSERT works only in functions that
  // return void.
  XmlDialog Play(const std::string& text) {
    EXPECT_EQ(Compile({{"screenplay/I1.play", "== I_1_Catherine " + text}}), "");
    EXPECT_THAT(files.at("dialogindex.txt"), HasSubstr("\n90=90-I_1_Catherine.xml\n"));
    return Read<XmlDialog>("Dialogs/90-I_1_Catherine.xml");
  }

  /// "text>next" for each node, as the game would look it up.
  std::vector<std::string> Flow(const XmlDialog& dialog) {
    std::vector<std::string> flow;
    for (const XmlDialogNode& node : dialog.nodes.list) {
      flow.push_back(node.id + TextOf(node.inhalt.lsref) + ">" + node.next);
      // A choice adds its text, its condition and its target in brackets. The choices of a gated
      // node are branches without words, so only their targets show, as in "5e>(>6)(>7)(>8)".
      for (const auto& choice : node.choices) {
        flow.back() += fmt::format("({}{}>{})", node.gated ? "" : TextOf(choice.lsref), choice.condition.value_or(""),
                                   choice.next);
      }
    }
    return flow;
  }
};

TEST_F(ScriptStage, LinesChoicesGatesAndJumpsLeadWhereTheyRead) {
  const XmlDialog dialog = Play(R"("Home"
# Not a line.
@ask
catherine: a
  * x
    catherine: b
      * y -> bye
      * z
    catherine: c [choices ask]
  * [if bOne, !bTwo] dize: d
  * w
gary: e [gate pin]
1. gary: f
   -> ask
2. gary: g -> end
3.

@bye
dize: h)");
  // Ids count spoken lines in written order. A choice with nothing below it, like w, leads to the
  // line after the whole list, here 5. The choice "dize: d" is both the choice's text and node 4.
  // [choices ask] gives node 3 the choices of node 1 again, the empty branch 3 goes on to node 8,
  // and -1 ends the dialogue.
  EXPECT_THAT(Flow(dialog),
              ElementsAre("1a>(x>2)(dbOne, !bTwo>4)(w>5)", "2b>(y>8)(z>3)", "3c>(x>2)(dbOne, !bTwo>4)(w>5)", "4d>5",
                          "5e>(>6)(>7)(>8)", "6f>1", "7g>-1", "8h>-1"));
  EXPECT_EQ(TextOf(dialog.title->lsref), "Home");
  // Fields not named here must have their defaults, since the whole struct is compared.
  EXPECT_EQ(dialog.settings, (XmlDialogSettings{.screenSpace = true, .multipleSpeakers = true}));
}

TEST_F(ScriptStage, MarksAndOptionsReachTheirFields) {
  const XmlDialog dialog = Play(R"("T" camera nowalk nogroup
?zora/Grim: [fire in] One[pause] _two_ [play sit] \[g:key-e]\\ [[3] [set !bA]
guard=cook/: Four. [then out] [then set bB])");
  // Two speakers talk here too, but with nogroup multipleSpeakers stays unset.
  EXPECT_EQ(dialog.settings,
            (XmlDialogSettings{
                .screenSpace = true, .dontWalkToTalkingPosition = true, .fixCamOnNpc = true, .unfixCamFromNpc = true}));
  // The emotion prints as "none" if it is absent and as nothing if it is empty, so "cook/" leaves
  // two spaces in a row.
  const auto fields = [&](const XmlDialogNode& n) {
    return fmt::format("{} {} {} {}:{} {}:{}={}", n.speaker.id, TextOf(n.speaker.lsref), n.emotion.value_or("none"),
                       n.influencesSceneLogic, n.sceneEventId, n.hasRelevance, n.influences, n.outcome);
  };
  EXPECT_EQ(fields(dialog.GetNode("1")), "zora ??? Grim 1:in 1:bA=false");
  EXPECT_EQ(fields(dialog.GetNode("2")), "guard missing  2:out 2:bB=true");
  // The name after "=" changes only whose name is shown; the id remains guard. This build has no
  // string for that name, hence "missing" above.
  EXPECT_EQ(dialog.GetNode("2").speaker.lsref, "characters.cook");
  // Marks for the scene leave no trace in the text, while pause, underscores and play become the
  // game's own codes. A code that is already written out passes unchanged, and "[[" stands for one
  // plain bracket.
  EXPECT_EQ(TextOf(dialog.GetNode("1").inhalt.lsref), R"(One\[p:0.4] \[i]two\\\[ew:sit] \[g:key-e]\\ [3])");

  // Only the first colon parts the speaker from the words.
  const XmlDialog bubble = Play("contact catherine: Late: again.");
  EXPECT_EQ(bubble.settings, XmlDialogSettings{.contactsPlayer = true});
  EXPECT_THAT(Flow(bubble), ElementsAre("1Late: again.>-1"));
}

TEST_F(ScriptStage, ReportsAMistakeAtItsLineAndKeepsTheOtherDialogues) {
  const std::pair<const char*, const char*> kCases[] = {
      {"Dize: b", "3: this is no line of a dialogue; write 'speaker: text'"},
      {"-> nowhere", "3: there is no label 'nowhere'"},
      {"* Bye.", "3: a choice cannot end the dialogue"},
      {"@last", "3: a label must be followed by a spoken line"},
      {"-> end\n* x", "4: a choice must follow the line"},
      {"1. dize: b", "3: write choices with '*'"},
      {"dize: b [gate g]", "3: a gate needs branches"},
      {"dize: b [gate g]\n2. dize: c", "4: write choices"},
      {"dize: b [fire x] [then y]", "3: a line takes one fire or then"},
      {"dize: b [sighs]", "3: [sighs] is no mark"},
      {"* x [set bA]", "3: only a spoken line takes marks"},
      {"dize: [fire x]", "3: this has no words"},
      {"== I_1_Catherin dize: b", "3: 'I_1_Catherin' is no Dialog; did you mean 'I_1_Catherine'?"},
      {"== I_1_Horace nowalks dize: b", "3: 'nowalks' is no option"},
      {"== I_1_Horace", "3: this dialogue has no line"},
      {"== I_1_Catherine dize: b", "3: 'I_1_Catherine' is defined at screenplay/I1.play:1 too"},
  };
  for (const auto& [lines, message] : kCases) {
    const std::string play = fmt::format("== I_1_Catherine \"T\"\ndize: a\n{}\n== I_1_Laura_final laura: Bye.", lines);
    EXPECT_THAT(Compile({{"screenplay/I1.play", play}}), HasSubstr(fmt::format("I1.play:{}", message)));
    EXPECT_TRUE(files.contains("Dialogs/121-I_1_Laura_final.xml"));
  }
  EXPECT_THAT(Compile({{"screenplay/I9.play", ""}}), HasSubstr("'I9' is no StorySceneId"));
}

TEST_F(ScriptStage, SubtitlesAndStringsAreLocalized) {
  ASSERT_EQ(Compile({{"screenplay/I3.play", "== voice villa\nOne\ntwo.\n\nThree.\n"},
                     {"strings/a.yaml", "ui: {mm.play: A & <B>}"}}),
            "");
  // A single line break joins two lines with a space, and an empty line becomes a line break. The
  // scene I3 comes from the name of the screenplay.
  EXPECT_EQ(TextOf(Read<XmlSubtitles>("subtitles.xml").GetClip("I3", "villa").lsref), "One two.\nThree.");
  EXPECT_THAT(files.at("data/Voiceovers en_US.json"), HasSubstr(R"("villa":"voice/villa")"));
  EXPECT_THAT(files.at("data/voice/villa.json"), HasSubstr(R"("subtitleScene":"I3")"));
  // The characters that XML reserves must survive the writing and the reading back.
  EXPECT_EQ(TextOf("ui.mm.play"), "A & <B>");
}

TEST_F(ScriptStage, TheCommunicatorGathersItsEntriesInStoryOrder) {
  // The files are given out of story order on purpose: I3 must come first, then I3_I4, then I4.
  // That puts the early e-mail before the late one, and the clues in the order glass, desk, key.
  ASSERT_EQ(Compile({{"cell/I3_I4.yaml", R"(
emails: {late: {subject: S, from: F, date: D, text: T, event: read}}
clues: {villa: {place: p, desk: {name: Desk, text: Locked.}}})"},
                     {"cell/I4.yaml", "clues: {villa: {key: Key | Bent.}}"},
                     {"cell/I3.yaml", R"(
emails: {early: {subject: S, from: F, date: D, text: T}}
clues: {villa: {place: p, glass: Glass | Outside.}}
cases: {c: {name: N, number: 1, cloze: C, confirm: Kim will hear., closed: I7, options: {who: {name: Who, answers: {none: Nobody, name: Kim}}}}})"}}),
            "");
  using Email = XmlEmailsEmail;
  // Without an event the action is "0".
  EXPECT_THAT(Read<XmlEmails>("cell/emails.xml").emails.list,
              ElementsAre(testing::Field(&Email::action, "0"), testing::Field(&Email::action, "read")));
  const auto villa = Read<XmlClues>("cell/clues.xml").locations.at(0);
  EXPECT_EQ(villa.clues.at(1).id, "desk");
  EXPECT_EQ(TextOf(villa.GetClue("key").name.lsref), "Key");
  // In the short form "Glass | Outside." the name stands before the bar and the text after it.
  EXPECT_EQ(TextOf(IdUtil::ClueLocationClueText("villa", "glass")), "Outside.");
  const auto sheet = Read<XmlCases>("cell/cases.xml").cases.at(0);
  EXPECT_EQ(sheet.defaultStatusByScene.closed->storySceneId, "I7");
  EXPECT_EQ(TextOf(sheet.confirm.lsref), "Kim will hear.");
  // A line that the player has not touched shows, and counts as, an answer that is never right.
  using Answer = XmlCasesCaseOptionAttribute;
  EXPECT_THAT(sheet.GetOption("who").attributes,
              ElementsAre(testing::AllOf(testing::Field(&Answer::id, "unknown"),
                                         testing::Field(&Answer::lsref, "ui.cell.cases.unknown")),
                          testing::Field(&Answer::id, "none"), testing::Field(&Answer::id, "name")));
  EXPECT_EQ(TextOf(sheet.GetOption("who").attributes.at(2).lsref), "Kim");
  // Doubled braces come out single, and the two plain pairs take the arguments. The first argument
  // must bring its own leading comma, as in ", confirm: K".
  const auto sheetWith = [](std::string_view more, std::string_view answers) {
    return fmt::format(
        "cases: {{c: {{name: N, number: 1, cloze: C{}, options: {{who: {{name: W, answers: {{{}}}}}}}}}}}", more,
        answers);
  };
  EXPECT_THAT(Compile({{"cell/a.yaml", sheetWith("", "name: Kim")}}), HasSubstr("'confirm' is missing"));
  EXPECT_THAT(Compile({{"cell/a.yaml", sheetWith(", confirm: K", "unknown: '?', name: Kim")}}),
              HasSubstr("every line begins as 'unknown' by itself"));

  // The newest e-mail is on top, so the dates may not go back in story order; other words for a date are let be.
  EXPECT_THAT(Compile({{"cell/I4.yaml", "emails:\n  b: {subject: S, from: F, date: 7 October, text: T}"},
                       {"cell/I3.yaml",
                        "emails:\n  a: {subject: S, from: F, date: 9 October, text: T}\n"
                        "  c: {subject: S, from: F, date: Spring 172, text: T}"}}),
              HasSubstr("I4.yaml:2: this e-mail is older than 'a' before it"));
  // Days are compared as numbers: as text, "10 October" would sort before "9 October" and be
  // reported.
  EXPECT_EQ(Compile({{"cell/I3.yaml",
                      "emails:\n  a: {subject: S, from: F, date: 9 October, text: T}\n"
                      "  b: {subject: S, from: F, date: 10 October, text: T}"}}),
            "");
  EXPECT_THAT(Compile({{"cell/a.yaml", "glossary:\n  places: {moon: Moon | Cold.}"}}),
              HasSubstr("a.yaml:2: no file gives 'places' a 'name'"));
  EXPECT_THAT(Compile({{"cell/a.yaml", "news:\n  n: {title: T}"}}), HasSubstr("a.yaml:2: 'planet' is missing"));
}

}  // namespace
}  // namespace content
