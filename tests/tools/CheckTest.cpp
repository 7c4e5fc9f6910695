/*
 * Compiles small contents held as texts in memory and compares the report with what a writer of
 * content should read. CheckWith lays the files of a case over a small story without a mistake,
 * and CheckFlatWith does so for rows of one scene; ExpectAlone and BeginsWith judge the report.
 * Because reports name a file and a line, the line breaks inside the texts are part of what is
 * tested. Two tests do without the story and look at how a report is narrowed and at what is
 * learnt from a director's class.
 */
#include "app/ComponentTypes.h"
#include "audio/AudioLibraries.h"
#include "driver/Text.h"
#include "engine/core/TypeRegistry.h"
#include "scenes/SceneDirectorBase.h"
#include "tools/ContentTest.h"

namespace content {
namespace {

using sorvane::StorySceneId;
using testing::ElementsAre;
using testing::HasSubstr;

/// A field of each kind that the check follows.
struct Prop : engine::Component {
  // Content writes a field by the string given here. The cases below expect 'partner' to name a
  // near object with a Prop, 'onUse' a component and its method, and the three strings an event of
  // the director, a location and a clue.
  static void Describe(engine::Type<Prop>& type) {
    type.Field("partner", &Prop::partner);
    type.Field("onUse", &Prop::onUse);
    type.Field("sceneEventId", &Prop::sceneEventId);
    type.Field("locationId", &Prop::locationId);
    type.Field("clueId", &Prop::clueId);
  }

  engine::Ref<Prop> partner;
  engine::Callback onUse;
  std::string sceneEventId, locationId, clueId;
};

// OfObjects names 'Bell.Ring' in a scene without a Bell, so the method is known and still nothing
// answers it.
struct Bell : engine::Component {
  static void Describe(engine::Type<Bell>& type) { type.Method("Ring", &Bell::Ring); }
  void Ring() {}
};

/// The code plays these by the names of their fields, unless content names others.
struct Chimes : sorvane::AudioLibrary {
  // Both names matter: a field that content leaves unset asks for the asset called like the field,
  // so 'gong' is missing when only an effect 'chime' is made.
  static void Describe(engine::Type<Chimes>& type) {
    type.Field("chime", &Chimes::chime);
    type.Field("gong", &Chimes::gong);
  }

  engine::Asset<sorvane::AudioAsset> chime, gong;
};

/// The mistakes, and that each comes first and alone but for the note that the story's rules did not run.
void ExpectAlone(const std::string& report, std::string_view first) {
  const auto lines = Split(report, '\n');
  // A failed ASSERT leaves only this function, so a test that calls it in a loop goes on to its
  // next case.
  ASSERT_GE(lines.size(), 2) << first << "\n" << report;
  EXPECT_THAT(lines[0], testing::StartsWith(first)) << report;
  // The loop stops before the last piece, since a report ends with a newline and nothing is
  // written after it.
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    EXPECT_THAT(lines[i], testing::StartsWith("sorvane-content: the rules that need the whole story")) << report;
  }
}

/// What a case expects of a report: that it starts so, or that it is empty.
testing::Matcher<const std::string&> BeginsWith(const std::string& report) {
  // Every text starts with an empty one, so StartsWith would accept any report where none is
  // expected; the empty case needs a matcher of its own.
  return report.empty() ? testing::Matcher<const std::string&>(testing::IsEmpty()) : testing::StartsWith(report);
}

/// A small story without a mistake, to which each case adds one.
class CheckRules : public ContentTest {
 protected:
  /// `without` are files of the small story that are left out.
  std::string CheckWith(Texts changes, const CodeNames& names = {}, std::initializer_list<const char*> without = {}) {
    // The types go into the one global registry, and each check registers them again, so no test
    // relies on another having run before it.
    sorvane::RegisterComponentTypes();
    engine::TypeRegistry::Global().Add<Prop>();
    engine::TypeRegistry::Global().Add<Bell>();
    engine::TypeRegistry::Global().Add<Chimes>();
    // insert keeps what is already there, so a case that brings its own version of one of these
    // files replaces it whole. The parts hang together: the call fires 'hang-up' and the door
    // fires 'leave', both events of I2.
    changes.insert({
        {"screenplay/I2.play", "== I_2_Gary_call \"Call\"\ngary: Hello. [then hang-up]"},
        {"scenes/Flat.scene.yaml", "- {name: Door, Prop: {sceneEventId: leave}}"},
        {"strings/a.yaml", "{characters.gary: Gary, characters.athos: Athos, scenes.I2.name: Morning}"},
        {"files/sprites/portraits.json", R"({"frames": {"gary.Normal": {"rect": [0, 0, 1, 1]}}})"},
    });
    for (const char* file : without) changes.erase(file);
    // Both directors play in Flat, but with different events: 'sleep' belongs to I1 alone,
    // 'hang-up' and 'leave' to I2. A case can thus name an event that exists and is still wrong
    // for its scene.
    return Compile(
        changes,
        Directors{{StorySceneId::I1, {.engineScene = "Flat", .events = {"sleep"}}},
                  {StorySceneId::I2,
                   {"Flat", {"Flat", "hang-up", "leave", "hell"}, {"pin"}, {"bAsked"}, {"scenes.I2.name"}, {"hell"}}}},
        names);
  }

  /// The same, with `rows` in the flat after the door that leaves it.
  std::string CheckFlatWith(std::string_view rows, Texts changes = {}) {
    changes["scenes/Flat.scene.yaml"] = fmt::format("- {{name: Door, Prop: {{sceneEventId: leave}}}}\n{}", rows);
    return CheckWith(std::move(changes));
  }
};

TEST_F(CheckRules, SoundContentPasses) {
  EXPECT_EQ(CheckWith({}), "");
  // Whatever the flags say, one of the three choices is left: without bVisitedLaura the third
  // shows, and with it bAsked picks the first or the second. Otherwise the report would say that
  // all the choices can be withheld. bAsked is the director's, and bVisitedLaura a flag of
  // GameState.
  EXPECT_EQ(CheckWith({{"screenplay/I2.more.play", R"(== I_1_Horace "T"
gary: a [gate pin]
1. gary: b[wait hang-up]
  * [if bAsked] x
  * [if !bAsked, bVisitedLaura] y
  * [if !bVisitedLaura] z
gary/: c)"}}),
            "");
}

TEST_F(CheckRules, OfObjects) {
  // An object without a condition may fire an event that just one director of the place has, as
  // the door does with 'leave'. Once it is bound to I2, only I2's events count, so 'sleep' fails
  // in the last case though I1 has it.
  const std::pair<const char*, const char*> kCases[] = {
      {"Prob: {}", "unknown component 'Prob'"},
      {"Prop: {partnr: Door}", "Prop has no field 'partnr'"},
      {"Prop: {partner: Window}", "Prop.partner: no object 'Window' with a Prop is near in the scene 'Flat'"},
      {"Prop: {onUse: Bell.Ring}", "nothing in the scene 'Flat' answers 'Bell.Ring'"},
      {"SpriteRenderer: {sprite: portraits/none}", "SpriteRenderer.sprite: there is no Sprite 'portraits/none'"},
      {"AudioSource: {clip: none}", "AudioSource.clip: there is no AudioClip 'none'"},
      {"Animator: {graph: {sheet: portraits, states: {idle: {frames: walk}}}}", "walk"},
      {"Animator: {graph: {states: {idle: {then: nap}}}}", "nap"},
      {"LocalizedUiText: {strRefId: ui.none}", "there is no string 'ui.none'"},
      {"Prop: {locationId: villa, clueId: key}", "there is no location 'villa'"},
      {"GameStateSceneCondition: {gameStateVariables: [bNone]}", "GameState has no flag 'bNone'"},
      {"Prop: {sceneEventId: dance}", "the director has no event 'dance'"},
      {"Prop: {sceneEventId: sleep}, StorySceneCondition: {activeInStoryScenes: I2}",
       "the director has no event 'sleep'"},
  };
  for (const auto& [components, message] : kCases) {
    const std::string report =
        CheckWith({{"scenes/Flat.scene.yaml", fmt::format("- Prop: {{sceneEventId: leave}}\n- {{{}}}", components)}});
    EXPECT_THAT(report, testing::AllOf(testing::StartsWith("scenes/Flat.scene.yaml:2: "), HasSubstr(message)));
  }
}

TEST_F(CheckRules, AMistakeInAnArgumentIsReportedWhereItWasGiven) {
  EXPECT_THAT(CheckWith({{"templates/t.yaml", "Sign: {params: {text: ~}, LocalizedUiText: {strRefId: ui.$text}}"},
                         {"scenes/Street.scene.yaml", "\n- {template: Sign, text: none}"}}),
              testing::StartsWith("scenes/Street.scene.yaml:2: there is no string 'ui.none'"));
  // Of the values that a use gives, each is where it was written, a row's own ones on the row's line.
  const std::string uses =
      "- template: Lamp\n  order: 2\n  each:\n    - {sprite: portraits/gary.Normal}\n"
      "    - {sprite: portraits/none, event: dance}";
  const std::string report = CheckWith(
      {{"templates/t.yaml",
        "Lamp: {params: {order: 0, sprite: ~, event: leave}, SpriteRenderer: {sortingOrder: $order, sprite: $sprite}, "
        "Prop: {locationId: '', sceneEventId: $event}}"},
       {"scenes/Flat.scene.yaml", "- {name: Door, Prop: {sceneEventId: leave}}\n" + uses}});
  EXPECT_THAT(report,
              HasSubstr("scenes/Flat.scene.yaml:6: SpriteRenderer.sprite: there is no Sprite 'portraits/none'"));
  EXPECT_THAT(report, HasSubstr("scenes/Flat.scene.yaml:6: the director has no event 'dance'"));

  // A field written on a line of its own below its component is told there.
  EXPECT_THAT(CheckFlatWith("- name: Lamp\n  SpriteRenderer:\n    {sortingOrder: 2,\n     sprite: portraits/none}"),
              testing::StartsWith("scenes/Flat.scene.yaml:5: SpriteRenderer.sprite: there is no Sprite"));

  // Also where a template gives it to one that it uses, in the same file; and the string that is near is offered.
  ExpectAlone(CheckWith({{"strings/b.yaml", "ui: {lamp: Lamp}"},
                         {"templates/t.yaml",
                          "Key:\n  params: {label: ''}\n  LocalizedUiText: {strRefId: $label}\n"
                          "Pad:\n  children:\n    - {template: Key, name: A, label: ui.lamp}\n"
                          "    - {template: Key, name: B, label: ui.lmap}"}}),
              "templates/t.yaml:7: there is no string 'ui.lmap'; did you mean 'ui.lamp'?");
}

TEST_F(CheckRules, OfDialogues) {
  const std::pair<const char*, const char*> kCases[] = {
      {"garry: a", "2: there is no speaker 'garry'; did you mean 'gary'?"},
      {"gary/Smile: a", "2: gary has no portrait 'Smile'"},
      {"athos: a",
       "2: athos has no portraits; give them a line in the table of faces in src/dialogs/CharacterPortraits.cpp, "
       "beside their faces= in content/pictures/people/cast.pic"},
      {R"(gary: a\\)", "2: this text does not compile"},
      {R"(gary: \[g:key-none]a)", "2: this text does not compile: Unknown icon"},
      {"gary: a -> end\ngary: b", "3: nothing leads to this line"},
      {"gary: a\n* x\n  @loop\n  gary: b -> loop\n* gary: c", "5: from this line the dialogue cannot end"},
      {"gary: a\n* [if bAsked] x\ngary: b", "2: all these choices can be withheld"},
      {"gary: a\n* w\n* x\n* y\n* z\ngary: b", "2: choice 4 can never show"},
      {"gary: a\n* x\n* [if bAskd] y\ngary: b", "4: the director has no bool, and GameState no flag, 'bAskd'"},
      {"gary: a [gate pun]\n1. gary: b", "2: the director has no gate 'pun'"},
      {"gary: a [fire sleep]", "2: the director has no event 'sleep'"},
      {"gary: a [play sleep]", "2: the director has no event 'sleep'"},
      {"gary: a [wait sleep]", "2: the director has no event 'sleep'"},
      {"gary: a\n== I_1_Horace_final also=I1 gary: b [fire leave]", "3: the director has no event 'leave'"},
      {"gary: a\n== I_1_Horace_final\ngary: b\ngary: c", "3: a bubble shows one line"},
      {"gary: a\n== voice epilog_none\nb", "3: the VoiceoverPack has no 'epilog_none'"},
  };
  // The file is a screenplay of I2, so names are looked up in I2's director, which has no 'sleep'.
  // With also=I1 in a header, I1's director must know them too, and there 'leave' fails.
  for (const auto& [lines, message] : kCases) {
    EXPECT_THAT(CheckWith({{"screenplay/I2.more.play", fmt::format("== I_1_Horace \"T\"\n{}", lines)}}),
                testing::StartsWith(fmt::format("screenplay/I2.more.play:{}", message)));
  }
}

TEST_F(CheckRules, OfTheStoryHoldUnlessExcepted) {
  // An empty screenplay loses both the dialogue and the 'hang-up' that its line fires, and each is
  // told on a line of its own. The door still fires 'leave', so the report has just two lines.
  const std::string report = CheckWith({{"screenplay/I2.play", ""}});
  EXPECT_THAT(report, HasSubstr("(unwritten: I_2_Gary_call)"));
  EXPECT_THAT(report, HasSubstr("(unfired: I2/hang-up)"));
  EXPECT_EQ(std::ranges::count(report, '\n'), 2);
  EXPECT_EQ(CheckWith({{"screenplay/I2.play", ""},
                       {"exceptions/a.yaml", "unfired: {I1/x */hang-up: By code.}\nunwritten: {I_2_Gary_call: Cut.}"}}),
            "");

  EXPECT_THAT(CheckWith({{"files/sprites/portraits.json", R"({"frames": {}})"}}),
              HasSubstr("no sprite 'portraits/gary.Normal'"));
  EXPECT_THAT(CheckWith({{"exceptions/a.yaml", "unfired: {I2/x: }"}}), HasSubstr("an exception needs its reason"));
  EXPECT_THAT(CheckWith({{"screenplay/Epilog.play", ""}}), HasSubstr("Epilog has no director"));
  EXPECT_THAT(CheckWith({{"strings/a.yaml", "characters.gary: Gary"}}),
              HasSubstr("there is no string 'scenes.I2.name'"));
  EXPECT_THAT(CheckWith({{"cell/I2.yaml", "emails: {m: {subject: S, from: F, date: D, text: T, event: sleep}}"}}),
              HasSubstr("I2.yaml:1: the director has no event 'sleep'"));

  // The first report above did not tell of I_1_Horace, which no screenplay has there either. With
  // a file for each scene in the list, even an empty one, other dialogues, such as epilog_general,
  // are told as unwritten too.
  Texts whole;
  for (const auto scene : sorvane::StorySceneIds::ContentStoryScenesInOrder)
    whole[fmt::format("screenplay/{}.play", scene)];
  EXPECT_THAT(CheckWith(whole),
              testing::AllOf(HasSubstr("(unwritten: epilog_general)"), HasSubstr("(unwritten: SmartHome_goodbye)")));
}

// A newcomer's mistakes, each in a file of the small story. The real one must come first and alone: a story that was
// not read whole cannot tell what nothing fires, and saying so would send the writer to list false exceptions.
TEST_F(CheckRules, AMistakeComesFirstAndAlone) {
  constexpr const char* kDoor = "- {name: Door, Prop: {sceneEventId: leave}}\n";
  const std::tuple<const char*, std::string, const char*> kCases[] = {
      {"screenplay/I2.play", "# The call.\n== I_2_Gary_cal \"Call\"\ngary: Hello. [then hang-up]",
       "screenplay/I2.play:2: 'I_2_Gary_cal' is no Dialog; did you mean 'I_2_Gary_call'?"},
      {"screenplay/I2.play", "== I_2_Gary_call \"Call\"\ngery: Hello. [then hang-up]",
       "screenplay/I2.play:2: there is no speaker 'gery'; did you mean 'gary'?"},
      {"screenplay/I2.play", "== I_2_Gary_call \"Call\"\ngary Hello. [then hang-up]",
       "screenplay/I2.play:2: this is no line of a dialogue; write 'speaker: text'"},
      {"scenes/Flat.scene.yaml",
       std::string(kDoor) + "- {name: Lamp, SpriteRenderer: {sprite: portraits/gary.Normall}}",
       "scenes/Flat.scene.yaml:2: SpriteRenderer.sprite: there is no Sprite 'portraits/gary.Normall'; did you mean "
       "'portraits/gary.Normal'?"},
      {"scenes/Flat.scene.yaml", "- {name: Door, Prop: {sceneEventId: leaves}}",
       "scenes/Flat.scene.yaml:1: the director has no event 'leaves'; did you mean 'leave'?"},
      {"scenes/Flat.scene.yaml", "- {name: Door, Prop: {sceneEventId: leave}\n- {name: Lamp}\n- {name: Bell}",
       "scenes/Flat.scene.yaml:1: the '{' on this line is still open at line 2"},
  };
  for (const auto& [file, text, first] : kCases) {
    const std::string report = CheckWith({{file, text}});
    const auto lines = Split(report, '\n');
    ASSERT_GE(lines.size(), 2) << first;
    EXPECT_THAT(lines[0], testing::StartsWith(first));
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
      EXPECT_THAT(lines[i], testing::StartsWith("sorvane-content: the rules that need the whole story")) << first;
    }
  }
}

TEST_F(CheckRules, OffersOnlyANearName) {
  // A new dialogue, far from every known one, needs its value first.
  EXPECT_THAT(CheckWith({{"screenplay/I2.more.play", "== I_1_Pell \"T\"\ngary: a"}}),
              HasSubstr("'I_1_Pell' is no Dialog yet; for a new one, add the line SORVANE_DIALOG(I_1_Pell, N) at the "
                        "end of src/dialogs/DialogList.inc"));
  EXPECT_THAT(CheckWith({{"screenplay/I2.more.play", "== I_1_Horace \"T\"\npell: a"}}),
              HasSubstr("there is no speaker 'pell'; for a new one, add the string 'characters.pell' to strings/"));
  // 'zzz' is like none of the events that the directors have, and the report says so instead of
  // offering the least unlike.
  const std::string farEvent = CheckWith({{"scenes/Flat.scene.yaml", "- {name: Door, Prop: {sceneEventId: zzz}}"}});
  EXPECT_THAT(farEvent, HasSubstr("the director has no event 'zzz'; none is like it"));
  EXPECT_THAT(farEvent, testing::Not(HasSubstr("nearest")));
  EXPECT_THAT(CheckWith({{"scenes/Flat.scene.yaml",
                          "- {name: Door, Prop: {sceneEventId: leave}}\n"
                          "- {name: Lamp, SpriteRenderer: {sprite: cell/nothing-like-it}}"}}),
              HasSubstr("there is no Sprite 'cell/nothing-like-it'; make it or name another"));

  // Only a name of the kind that the field takes is offered: a sound is no mend for a sprite.
  const std::pair<const char*, const char*> kNear[] = {
      {"SpriteRenderer: {sprite: voice-bad}",
       "SpriteRenderer.sprite: there is no Sprite 'voice-bad'; make it or name another"},
      {"AudioSource: {clip: voice-bad}",
       "AudioSource.clip: there is no AudioClip 'voice-bad'; did you mean 'voice-bed'?"},
      {"SpriteRenderer: {sprite: portraits/gary.Normall}",
       "SpriteRenderer.sprite: there is no Sprite 'portraits/gary.Normall'; did you mean 'portraits/gary.Normal'?"},
      {"DialogStarter: {defaultDialog: I_2_Gary_cal}",
       "DialogStarter.defaultDialog: 'I_2_Gary_cal' is not a Dialog; did you mean 'I_2_Gary_call'?"},
  };
  for (const auto& [component, message] : kNear) {
    EXPECT_THAT(
        CheckFlatWith(fmt::format("- {{name: Lamp, {}, StorySceneCondition: {{activeInStoryScenes: I2}}}}", component)),
        testing::StartsWith(fmt::format("scenes/Flat.scene.yaml:2: {}", message)));
  }
}

// A mistake is reported on the line where the contributor wrote what is wrong, also when a template uses it.
TEST_F(CheckRules, AClueIsLookedForWhereItIsNamed) {
  const std::pair<const char*, const char*> kCases[] = {
      {"- template: Clue\n  location: flat\n  each:\n    - {name: A, clue: key}\n    - {name: B, clue: keys}",
       "scenes/Flat.scene.yaml:6: there is no clue 'keys' at 'flat'; did you mean 'key'?"},
      {"- template: Clue\n  location: flatt\n  each:\n    - {name: A, clue: key}\n    - {name: B, clue: pen}",
       "scenes/Flat.scene.yaml:3: there is no location 'flatt'; did you mean 'flat'?"},
      {"- template: Clue\n  location: villa\n  clue: key",
       "scenes/Flat.scene.yaml:3: there is no location 'villa'; give it its clues in cell/"},
      {"- {template: Clue, location: flat, clue: pencil}",
       "scenes/Flat.scene.yaml:2: there is no clue 'pencil' at 'flat'; add it to cell/"},
  };
  for (const auto& [uses, message] : kCases) {
    EXPECT_THAT(CheckFlatWith(uses, {{"templates/t.yaml",
                                      "Clue: {params: {location: ~, clue: ~}, "
                                      "Prop: {locationId: $location, clueId: $clue}}"},
                                     {"cell/I2.yaml",
                                      "clues: {flat: {place: scenes.I2.name, key: Key | A key., pen: Pen | A pen.}}"}}),
                testing::StartsWith(message));
  }
}

// Going through a door shows its target's section alone, so that must be a section of the level around it.
TEST_F(CheckRules, ADoorLeadsIntoASectionOfTheLevel) {
  // In stands at 39 inside Room, which is at 1, so it is at x 40 in the level and belongs to
  // section 1, from 30 to 50. Section 2 is [0, 0] and has no width, so naming it is told like
  // naming section 9, which is not there at all. Sections 0 and 3 exist, but 40 lies in neither.
  const std::pair<const char*, const char*> kCases[] = {
      {"1", ""},
      {"9",
       "scenes/Flat.scene.yaml:4: the door 'In' is in section 9, and the level's sections are 0, 1, 3; give it the "
       "section that it stands in: 1\n"},
      {"2",
       "scenes/Flat.scene.yaml:4: the door 'In' is in section 2, and the level's sections are 0, 1, 3; give it the "
       "section that it stands in: 1\n"},
      {"0",
       "scenes/Flat.scene.yaml:4: the door 'In' is in section 0, from 0 to 20, but stands at x 40; give it the section "
       "that it stands in: 1\n"},
      {"3",
       "scenes/Flat.scene.yaml:4: the door 'In' is in section 3, from 60 to 80, but stands at x 40; give it the "
       "section that it stands in: 1\n"},
  };
  for (const auto& [section, report] : kCases) {
    const std::string scene = fmt::format(
        "- {{name: Level, Prop: {{sceneEventId: leave}}, SectionData: {{sections: [[0, 20], [30, 50], [0, 0], [60, "
        "80]]}}}}\n"
        "- {{name: Out, at: [10, 0], Door: {{targetDoor: In}}}}\n"
        "- name: Room\n"
        "  children: [{{name: In, at: [39, 0], Door: {{targetDoor: Out, iThisDoorsSection: {}}}}}]\n"
        "  at: [1, 0]",
        section);
    EXPECT_THAT(CheckWith({{"scenes/Flat.scene.yaml", scene}}), BeginsWith(report)) << section;
  }
}

// A dialogue is checked against the directors of the scenes that it is written for, so it may be played in those only.
TEST_F(CheckRules, APersonSpeaksADialogueOfTheirScene) {
  const std::pair<const char*, const char*> kCases[] = {
      {"I2", ""},
      {"I1",
       "scenes/Flat.scene.yaml:2: 'I_2_Gary_call' is a dialogue of I2 (screenplay/I2.play:1), and this plays in I1 "
       "too; name one written for it, or add also=I1 to its header\n"},
  };
  for (const auto& [scenes, report] : kCases) {
    // The condition decides the outcome: both scenes play in Flat, and the dialogue in the small
    // story has no also= in its header, so it is written for I2 and a person who is there in I1
    // may not start it.
    EXPECT_THAT(CheckFlatWith(fmt::format("- {{name: Gary, DialogStarter: {{defaultDialog: I_2_Gary_call}}, "
                                          "StorySceneCondition: {{activeInStoryScenes: [{}]}}}}",
                                          scenes)),
                BeginsWith(report))
        << scenes;
  }
}

// A source with a mistake makes nothing, and what names what it would have made is not told that that is missing:
// the mistake is the source's, and what would follow would send the writer to mend what is not broken.
TEST_F(CheckRules, ASourceThatFailedIsReportedOnceAtItsMistake) {
  const std::string door = "- {name: Door, Prop: {sceneEventId: leave}}\n";
  // The palette goes with every case, so that a picture fails for its own mistake. It has only the
  // ramp 'ink', and 'wuud3' is therefore unknown.
  const Texts palette{{"pictures/palette.pic", "ramp ink 000000 111111 222222 333333 444444 555555"}};
  const std::string bench = door + "- {name: Bench, SpriteRenderer: {sprite: props/bench}}";
  const std::pair<Texts, const char*> kCases[] = {
      {{{"pictures/props.pic", "pic bench 2 2\n  rect 0 0 2 2 wuud3"}, {"scenes/Flat.scene.yaml", bench}},
       "pictures/props.pic:2: 'wuud3' is neither a variable nor a colour"},
      {{{"pictures/props.pic", "pic bench 2 2\n  put nosuchpart 0 0"}, {"scenes/Flat.scene.yaml", bench}},
       "pictures/props.pic:2: there is no picture 'nosuchpart'"},
      {{{"pictures/props.pic", "pic bench 2 2 layer=\"MG/middle\"\n  rect 0 0 2 2 wuud3"},
        {"scenes/Flat.scene.yaml", door + "- {template: props/bench}"}},
       "pictures/props.pic:2: 'wuud3' is neither a variable nor a colour"},
      {{{"sounds/fx.snd", "patch knock; sien\neffect door-close len=.2; knock c4:.1"},
        {"scenes/Flat.scene.yaml", door + "- {name: Bell, AudioSource: {clip: door-close}}"}},
       "sounds/fx.snd:1: 'sien' is no wave"},
      {{{"scenes/parts/geography.yaml", "- {name: Lamp}\n - {name: Bell}"},
        {"scenes/Flat.scene.yaml", door + "- include: parts/geography\n- {name: Switch, Prop: {partner: Lamp}}"}},
       "scenes/parts/geography.yaml:2: "},
      {{{"cell/I2.yaml", "clues: {flat: {place: scenes.I2.name, key: Key | A key.}\nnews: {}"},
        {"scenes/Flat.scene.yaml", door + "- {name: Key, Prop: {locationId: flat, clueId: key}}"}},
       "cell/I2.yaml:1: the '{' on this line is still open"},
      {{{"strings/b.yaml", "{ui.lamp: Lamp\nui.bell: Bell"},
        {"scenes/Flat.scene.yaml", door + "- {name: Lamp, LocalizedUiText: {strRefId: ui.lamp}}"}},
       "strings/b.yaml:1: the '{' on this line is still open"},
      {{{"templates/t.yaml", "Lamp: {Prop: {}\nBell: {}"}, {"scenes/Flat.scene.yaml", door + "- {template: Lamp}"}},
       "templates/t.yaml:1: the '{' on this line is still open"},
  };
  for (const auto& [texts, first] : kCases) {
    Texts changes = palette;
    changes.insert(texts.begin(), texts.end());
    const std::string report = CheckWith(changes);
    const auto lines = Split(report, '\n');
    ASSERT_GE(lines.size(), 2) << first;
    EXPECT_THAT(lines[0], testing::StartsWith(first));
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
      EXPECT_THAT(lines[i], testing::StartsWith("sorvane-content: the rules that need the whole story")) << first;
    }
  }
}

// What the source with a mistake could not define is missing with good reason; all else is still told, as a sound of
// a name does not stand for the sprite of that name, and a file of strings for the strings that it does not name.
TEST_F(CheckRules, AFailedSourceSilencesOnlyWhatItCouldHaveDefined) {
  const std::string door = "- {name: Door, Prop: {sceneEventId: leave}}\n";
  const std::tuple<Texts, const char*, const char*> kCases[] = {
      {{{"sounds/fx.snd", "patch knock; sien\neffect door-close len=.2; knock c4:.1"},
        {"scenes/Flat.scene.yaml", door + "- {name: Bell, AudioSource: {clip: door-close}}\n"
                                          "- {name: Lamp, SpriteRenderer: {sprite: door-close}}"}},
       "sounds/fx.snd:1: 'sien' is no wave",
       "scenes/Flat.scene.yaml:3: SpriteRenderer.sprite: there is no Sprite"},
      {{{"strings/b.yaml", "{ui.lamp: Lamp\nui.bell: Bell"},
        {"scenes/Flat.scene.yaml", door + "- {name: Lamp, LocalizedUiText: {strRefId: ui.lamp}}\n"
                                          "- {name: Sign, LocalizedUiText: {strRefId: ui.sign}}"}},
       "strings/b.yaml:1: the '{' on this line is still open",
       "scenes/Flat.scene.yaml:3: there is no string 'ui.sign'"},
      {{{"strings/b.yaml", "ui: {lamp: Lamp\nbell: Bell"},
        {"scenes/Flat.scene.yaml", door + "- {name: Lamp, LocalizedUiText: {strRefId: ui.lamp}}\n"
                                          "- {name: Sign, LocalizedUiText: {strRefId: ui.sign}}"}},
       "strings/b.yaml:1: the '{' on this line is still open",
       "scenes/Flat.scene.yaml:3: there is no string 'ui.sign'"},
      {{{"templates/t.yaml", "Lamp: {Prop: {}\nBell: {}"}, {"scenes/Flat.scene.yaml", door + "- {template: Sign}"}},
       "templates/t.yaml:1: the '{' on this line is still open",
       "scenes/Flat.scene.yaml:2: there is no template 'Sign'"},
      // The rest of a scene that uses a template of a file that failed is still checked, but for what it names of
      // the objects left out.
      {{{"templates/t.yaml", "Lamp: {Prop: {}\nBell: {}"},
        {"scenes/Flat.scene.yaml", door + "- {template: Lamp}\n- {name: Switch, Prop: {partner: Lamp}}\n"
                                          "- {name: Bench, SpriteRenderer: {sprite: cell/nothing-like-it}}"}},
       "templates/t.yaml:1: the '{' on this line is still open",
       "scenes/Flat.scene.yaml:4: SpriteRenderer.sprite: there is no Sprite 'cell/nothing-like-it'"},
      // A name within another is not that name.
      {{{"strings/b.yaml", "{ui.design: Design\nui.bell: Bell"},
        {"scenes/Flat.scene.yaml", door + "- {name: Sign, LocalizedUiText: {strRefId: ui.sign}}"}},
       "strings/b.yaml:1: the '{' on this line is still open",
       "scenes/Flat.scene.yaml:2: there is no string 'ui.sign'"},
      {{{"templates/t.yaml", "Signpost: {Prop: {}\nBell: {}"}, {"scenes/Flat.scene.yaml", door + "- {template: Sign}"}},
       "templates/t.yaml:1: the '{' on this line is still open",
       "scenes/Flat.scene.yaml:2: there is no template 'Sign'"},
      {{{"cell/I2.yaml", "clues: {flat: {place: scenes.I2.name, key: Key | A key.}\nnews: {}"},
        {"scenes/Flat.scene.yaml", door + "- {name: Key, Prop: {locationId: flat, clueId: key}}\n"
                                          "- {name: Pen, Prop: {locationId: flat, clueId: pen}}"}},
       "cell/I2.yaml:1: the '{' on this line is still open",
       "scenes/Flat.scene.yaml:3: there is no clue 'pen' at 'flat'; add it to cell/"},
  };
  for (const auto& [texts, ofSource, other] : kCases) {
    const std::string report = CheckWith(texts);
    EXPECT_THAT(report, testing::AllOf(HasSubstr(ofSource), HasSubstr(other)));
    // Three lines: the source's mistake, the other one and the note. A name that should have been
    // passed over would make a fourth.
    EXPECT_EQ(std::ranges::count(report, '\n'), 3) << report;
  }
}

// Of what the code names, the check knows what its own tables say, and holds content to them.
TEST_F(CheckRules, WhatTheCodeNamesIsInTheContent) {
  // A library of sounds plays each by its field's name, unless content names another.
  const Texts chimes{{"sounds/fx.snd", "effect chime len=.2; sine c4:.1"}};
  Texts unset = chimes;
  unset["templates/t.yaml"] = "Sound One-Shot: {}\nBells: {Chimes: {}}";
  ExpectAlone(CheckWith(unset),
              "templates/t.yaml:2: Chimes.gong: there is no AudioAsset 'gong', which the code asks for by this name; "
              "make it, or give the field another here");
  Texts given = chimes;
  given["templates/t.yaml"] = "Sound One-Shot: {}\nBells: {Chimes: {gong: chime}}";
  EXPECT_EQ(CheckWith(given), "");

  // The glossary terms that directors add are those of a table, and each is in cell/.
  const Texts glossary{{"cell/I2.yaml", "glossary:\n  people: {name: People, gary: Gary | A friend.}"}};
  EXPECT_EQ(CheckWith(glossary, {.glossaryTerms = {{"people/gary", 2}}}), "");
  const std::string report = CheckWith(
      glossary, {.glossaryTerms = {{"people/gary", 2}, {"people/garry", 3}, {"peple/gary", 4}, {"places/moon", 5}}});
  EXPECT_EQ(report,
            "src/communicator/GlossaryTerms.inc:3: a director adds the glossary term 'people/garry', and no file of "
            "cell/ defines it; did you mean 'people/gary'?\n"
            "src/communicator/GlossaryTerms.inc:4: there is no glossary category 'peple'; did you mean 'people'?\n"
            "src/communicator/GlossaryTerms.inc:5: there is no glossary category 'places'; give it its name and terms "
            "under glossary: in cell/\n"
            "sorvane-content: the rules that need the whole story (unfired, unwritten) did not run, because of the "
            "mistakes found; mend those and check again\n");

  // The cases that the code judges, and their answers by the option's place, are those of a table, each in cell/ and
  // told where content misspells it.
  const Texts cases{{"strings/b.yaml", "ui.cell.cases.unknown: Unknown"},
                    {"cell/I2.yaml",
                     "cases:\n  the-key:\n    name: The key\n    number: '1'\n    cloze: Who has it?\n"
                     "    confirm: Sure?\n    options:\n      who: {name: Who, answers: {gary: Gary, athos: Athos}}"}};
  // An entry is a case, the place of an option counted from 0, an answer and the line in the
  // table. With -1 and no answer it stands for the case itself. Place 0 is 'who' here, and a place
  // of 1 is told to the writer as option 2.
  const std::vector<sorvane::CaseAnswerEntry> judged{{"the-key", -1, "", 1}, {"the-key", 0, "gary", 2}};
  EXPECT_EQ(CheckWith(cases, {.caseAnswers = judged}), "");
  // The code's table is taken as right, so a near name in cell/ is told as the misspelling, on its
  // own line: 2 for the case and 8 for an answer. Where no case is near, as for 'the-door', the
  // table's line is told instead. Two entries of one wrong case give one mistake.
  const std::pair<std::vector<sorvane::CaseAnswerEntry>, const char*> kCases[] = {
      {{{"the-kye", -1, "", 1}, {"the-kye", 0, "gary", 2}},
       "cell/I2.yaml:2: the code judges the case 'the-kye' (src/communicator/CaseAnswers.inc:1), and this one is "
       "'the-key'; did you mean 'the-kye'?"},
      {{{"the-door", -1, "", 4}, {"the-door", 0, "gary", 5}},
       "src/communicator/CaseAnswers.inc:4: the code judges the case 'the-door', and no file of cell/ defines it; "
       "write it under cases: in cell/"},
      {{{"the-key", 0, "garry", 3}},
       "cell/I2.yaml:8: the code judges the answer 'garry' of the option 'who' of 'the-key' "
       "(src/communicator/CaseAnswers.inc:3), and this one is 'gary'; did you mean 'garry'?"},
      {{{"the-key", 0, "porthos", 3}},
       "cell/I2.yaml:8: the code judges the answer 'porthos' of the option 'who' of 'the-key' "
       "(src/communicator/CaseAnswers.inc:3), and the option has none of that name; add it"},
      {{{"the-key", 1, "gary", 6}},
       "cell/I2.yaml:2: the code reads option 2 of the case 'the-key' (src/communicator/CaseAnswers.inc:6), and it "
       "has 1; add options"},
  };
  for (const auto& [entries, message] : kCases) ExpectAlone(CheckWith(cases, {.caseAnswers = entries}), message);
  // A case of a later layer, such as a fixture, stands in for the game's, whatever its options.
  Texts fixture = cases;
  // The text moves to the path with a plus in front, by which it counts as a later layer, and the
  // game's own file is left empty. The entry for 'porthos', an answer that the case lacks, was a
  // mistake above and passes here.
  fixture["+cell/I2.yaml"] = std::exchange(fixture["cell/I2.yaml"], "");
  EXPECT_EQ(CheckWith(fixture, {.caseAnswers = {{"the-key", -1, "", 1}, {"the-key", 0, "porthos", 3}}}), "");

  // So are the engine scenes that the code loads by name, beside the directors' places.
  EXPECT_EQ(CheckWith({}, {.scenes = {{"Flat", 3}}}), "");
  // Bot is near to the missing Boot, so the report is about the file that is there and offers a
  // new name for it. 'Flatt' below is near to Flat, but the directors play in that one, and the
  // report asks for a new file.
  ExpectAlone(CheckWith({{"scenes/Bot.scene.yaml", "- {name: Logo}"}}, {.scenes = {{"Boot", 7}}}),
              "scenes/Bot.scene.yaml: the code loads the scene 'Boot' (src/scenes/ScenesByName.h:7), and this one is "
              "'Bot'; did you mean to name the file scenes/Boot.scene.yaml?");
  ExpectAlone(CheckWith({}, {.scenes = {{"Flatt", 8}}}),
              "src/scenes/ScenesByName.h:8: the code loads the scene 'Flatt', and there is no "
              "scenes/Flatt.scene.yaml; write it");

  // The table of faces and the portraits that are drawn agree.
  EXPECT_EQ(CheckWith({}, {.faces = {{"gary", {}}}}), "");
  // Normal need not be in the table: an empty list agreed with 'gary.Normal' just above. Smile is
  // listed here, but the small story's portraits do not have it.
  EXPECT_THAT(CheckWith({}, {.faces = {{"gary", {"Smile"}}}}),
              testing::StartsWith("src/dialogs/CharacterPortraits.cpp: the table of faces in "
                                  "src/dialogs/CharacterPortraits.cpp gives gary the faces Smile, which the pictures "
                                  "do not draw; draw them with faces= in pictures/people/cast.pic, or take them out"));
  EXPECT_THAT(CheckWith({{"files/sprites/portraits.json",
                          R"({"frames": {"gary.Normal": {"rect": [0, 0, 1, 1]}, "gary.Smile": {"rect": [0, 0, 1, 1]},
                                         "athos.Normal": {"rect": [0, 0, 1, 1]}}})"}},
                        {.faces = {{"gary", {}}}}),
              testing::AllOf(HasSubstr("the pictures draw athos the faces Normal, and the table of faces in "
                                       "src/dialogs/CharacterPortraits.cpp has no line for them"),
                             HasSubstr("the pictures draw gary the faces Smile, which the table of faces in "
                                       "src/dialogs/CharacterPortraits.cpp lacks")));

  // A speaker without portraits is told of once, and where the pictures draw them, only at the table's mistake.
  const Texts speaks{{"screenplay/I2.more.play", "== I_1_Horace \"T\"\nathos: a\nathos/Smile: b"}};
  ExpectAlone(CheckWith(speaks, {.faces = {{"gary", {}}}}), "screenplay/I2.more.play:2: athos has no portraits");
  Texts drawn = speaks;
  drawn["files/sprites/portraits.json"] =
      R"({"frames": {"gary.Normal": {"rect": [0, 0, 1, 1]}, "athos.Normal": {"rect": [0, 0, 1, 1]}}})";
  ExpectAlone(CheckWith(drawn, {.faces = {{"gary", {}}}}),
              "src/dialogs/CharacterPortraits.cpp: the pictures draw athos the faces Normal");
}

// A scene's objects are in the file of its place. Without it nothing can be told of the scene but that.
TEST_F(CheckRules, AScenesPlaceMustBeThere) {
  // The three arguments are no changes, no names from the code and the scene's file left out. I1
  // and I2 both play in Flat, yet one mistake is expected, at the first header of I2's screenplay.
  ExpectAlone(CheckWith({}, {}, {"scenes/Flat.scene.yaml"}),
              "screenplay/I2.play:1: I2 plays in the place Flat, and there is no scenes/Flat.scene.yaml");
}

// A mistake in a door or in where it leads names the doors that there are, and the file that a door belongs in.
TEST_F(CheckRules, ADoorFindsTheOneThatItLeadsTo) {
  const std::string doors =
      "- {name: Out, Door: {targetDoor: In}}\n"
      "- {name: In, Door: {targetDoor: Out}, StorySceneCondition: {activeInStoryScenes: [I1, I2]}}\n"
      "- {name: Hatch, Door: {targetDoor: Out}}\n";
  // 'Cellar' is near to no door, so those of the scene are listed, Back itself among them. In the
  // last case Back has no condition and is there in I1 and I2, while Upstairs is there in I2 only,
  // so in I1 Back would lead nowhere.
  const std::pair<const char*, const char*> kCases[] = {
      {"- {name: Back, Door: {targetDoor: Inn}}",
       "scenes/Flat.scene.yaml:5: Door.targetDoor: no object 'Inn' with a Door is near in the scene 'Flat'; did you "
       "mean 'In'?\n"},
      {"- {name: Back, Door: {targetDoor: Cellar}}",
       "scenes/Flat.scene.yaml:5: Door.targetDoor: no object 'Cellar' with a Door is near in the scene 'Flat'; those "
       "with a Door there are 'Back', 'Hatch', 'In', 'Out'\n"},
      {"- {name: Back, Door: {targetDoor: Upstairs}}\n"
       "- {name: Upstairs, Door: {targetDoor: Back}, StorySceneCondition: {activeInStoryScenes: I2}}",
       "scenes/Flat.scene.yaml:5: the door 'Back' leads to 'Upstairs', which is not there in I1 "
       "(scenes/Flat.scene.yaml has it under a condition of story scenes); write both doors in the place's "
       "geography.yaml, where every scene has them, and only the people of a scene in its story-*.yaml\n"},
  };
  for (const auto& [rows, report] : kCases) {
    EXPECT_THAT(CheckFlatWith(doors + rows), testing::StartsWith(report)) << rows;
  }
  EXPECT_EQ(CheckFlatWith(doors), "");
}

// What --only leaves out is counted, so that a clean-looking report is never taken for a clean check.
TEST(Report, SaysHowManyMistakesOnlyLeftOut) {
  // The mistakes are put in directly, without compiling anything. The name given to Report is a
  // part of a path: it fits the first file and neither of the other two mistakes, yet the total
  // still counts all three.
  Output output;
  output.Error({"content/screenplay/I4.play", 3}, "there is no speaker 'garry'");
  output.Error({"content/scenes/Flat.scene.yaml", 1}, "unknown component 'Prob'");
  output.Error({"content/scenes/Flat.scene.yaml", 2}, "unknown component 'Prab'");
  EXPECT_EQ(Report(output, "screenplay/I4"),
            "content/screenplay/I4.play:3: there is no speaker 'garry'\n"
            "sorvane-content: --only \"screenplay/I4\" leaves out 2 of the mistakes, in other files; check without "
            "it to see them\n"
            "Mistakes in the content: 3\n");
  EXPECT_THAT(Report(output), testing::Not(HasSubstr("leaves out")));
}

TEST_F(CheckRules, TheBootArchiveMustBeWholeByItself) {
  Texts boot{{"scenes/Boot.scene.yaml", "SpriteRenderer: {sprite: portraits/gary.Normal}"},
             {"boot.yaml", "[scenes/Boot.json]"}};
  EXPECT_THAT(CheckWith(boot), HasSubstr("Boot.scene.yaml:1: in the boot archive"));
  boot["boot.yaml"] = "[scenes/Boot.json, sprites/*]";
  EXPECT_EQ(CheckWith(boot), "");
}

constexpr StorySceneId kUnusedId{6};

struct SceneDirector_Sample : sorvane::SceneDirectorBase {
  SceneDirector_Sample() : SceneDirectorBase({.id = kUnusedId, .engineScene = "Stage", .name = "scenes.sample"}) {
    SceneEvent("bow", [] { return engine::Routine(); });
    Gate("pin", [] { return 1; });
  }
  static void Describe(engine::Type<SceneDirector_Sample>& type) {
    type.Field("bBowed", &SceneDirector_Sample::bBowed);
  }

  bool bBowed = false;
};

TEST(Directors, AreAskedWhatTheyKnow) {
  // The director must be registered first, as FindDirectors has no other way here to learn of it,
  // and 'at' throws if its id is not among those found.
  engine::TypeRegistry::Global().Add<SceneDirector_Sample>();
  const Director director = FindDirectors().at(kUnusedId);
  EXPECT_EQ(director.engineScene, "Stage");
  // ElementsAre also refuses names too many, so the common events must be kept apart from the
  // director's own. 'dize-draw-gun' is not named in the sample, so it comes with its base class.
  EXPECT_THAT(director.events, ElementsAre("bow"));
  EXPECT_THAT(director.commonEvents, testing::Contains("dize-draw-gun"));
  EXPECT_THAT(director.gates, ElementsAre("pin"));
  EXPECT_THAT(director.bools, ElementsAre("bBowed"));
  EXPECT_THAT(director.stringIds, ElementsAre("scenes.sample"));
}

}  // namespace
}  // namespace content
