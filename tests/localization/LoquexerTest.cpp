/*
 * Checks the reveal of a text character by character, with the pauses, speeds and scene events
 * written into it. A Loquexer hires a worker for an output text, and the worker raises
 * visibleCharacters as the world is stepped. Timing runs a text to its end and notes the frame of
 * each character, so the expected lists read as a timeline at 60 frames a second. Scene events
 * reach the Stage, whose only event counts its calls and lasts one second.
 */
#include "localization/Loquexer.h"

#include "engine/ui/Text.h"
#include "input/GameInput.h"
#include "localization/LocalizationManager.h"
#include "scenes/SceneEventContainer.h"
#include "support/WorldTest.h"

namespace sorvane {
namespace {

using testing::ElementsAre;

struct Stage : SceneEventContainer {
  Stage() { SceneEvent("bow", &Stage::Bow); }
  Routine Bow() {
    ++bows;
    co_await Seconds(1);
  }
  int bows = 0;
};

class LoquexerTest : public WorldTest {
 protected:
  LoquexerTest() {
    Content::Current().Put("localization/en_US.xml", R"(<localization locale="en_US" direction="ltr"/>)");
    Content::Current().Put("fonts/Default.glyphs", "");
    Spawn<LocalizationManager>();
    Spawn<SceneEventDispatcher>();
  }

  void Begin(std::string_view text, bool skippable = true) {
    worker = loquexer->HireWorker(output, skippable);
    worker->DisplayText(text, WritingDirection::ltr, false);
  }

  /// The frame in which each character appears. At the default speed they are 15 frames apart.
  std::vector<int> Timing(std::string_view text) {
    Begin(text);
    std::vector<int> frames;
    for (int frame = 0; worker->IsWorking(); ++frame, Step()) {
      // Growing the list fills just the new places with the current frame, so characters seen
      // earlier keep theirs. The minimum keeps the list no longer than the text when
      // visibleCharacters is larger than that.
      frames.resize(std::min(output->visibleCharacters, output->CharacterCount()), frame);
    }
    return frames;
  }

  static void PressSay() { GameInput::sayButton.ButtonDown(ActionEvent{}); }

  // Members are initialized before the body of the constructor runs, so these three exist before
  // the content is put and the manager and the dispatcher are spawned. The worker stays null until
  // Begin.
  Ref<Loquexer> loquexer = Spawn<Loquexer>();
  Ref<Text> output = Spawn<Text>();
  Ref<Stage> stage = Spawn<Stage>();
  std::shared_ptr<LoquexerWorker> worker;
};

TEST_F(LoquexerTest, InstructionsTimeTheReveal) {
  EXPECT_THAT(Timing("aöc"), ElementsAre(0, 15, 30));
  // The pause adds its 60 frames to the usual step: 15 + 60 = 75.
  EXPECT_THAT(Timing(R"(a\[p:1]b)"), ElementsAre(0, 75));
  EXPECT_THAT(Timing(R"(\[!]abc\\d)"), ElementsAre(0, 0, 0, 15));
  // Nested speeds multiply: 0.5 * 6 = 3, so c follows b after 15 / 3 = 5 frames. A scope ends as
  // soon as its last character is shown, so the wait from c to d is already the outer 15 / 0.5 =
  // 30, and the one from e to f the default 15.
  EXPECT_THAT(Timing(R"(\[s:0.5]a\[s:6]bc\\de\\f)"), ElementsAre(0, 30, 35, 65, 95, 110));
  EXPECT_THAT(Timing(R"(\[s:5]abc)"), ElementsAre(0, 3, 6));
}

TEST_F(LoquexerTest, InstructionsStandAfterWhatThePlayerHasSeen) {
  // An icon is one character and a tag that the text reads none; a broken byte, or a tag that it does not read,
  // shows as it is written.
  const std::pair<std::string_view, std::vector<int>> cases[] = {
      {R"(a\[g:key-e]\\\[p:1]b)", {0, 15, 90}}, {R"(<b>a</b><color=#ff0000>b</color>\[p:1]c)", {0, 15, 90}},
      {"a\x80\\[p:1]b", {0, 15, 90}},           {"a\rb\\[p:1]c", {0, 15, 90}},
      {R"(<u>\[p:1]a)", {0, 15, 30, 105}},
  };
  // In the first four cases two characters come before the pause, so the next one is due at 15 +
  // 15 + 60 = 90. The unread tag shows as three characters, which moves it to 105.
  for (const auto& [text, frames] : cases) EXPECT_EQ(Timing(text), frames) << text;
}

TEST_F(LoquexerTest, ScopesOfNoOrOneCharacterEndToo) {
  // The speed of 5 covers b alone and is over before the wait for c starts, so every step stays at
  // 15 frames.
  EXPECT_THAT(Timing(R"(\[!]\\a\[s:5]b\\cd)"), ElementsAre(0, 15, 30, 45));
}

TEST_F(LoquexerTest, SpeedsAboveTheFrameRateShowSeveralCharactersAFrame) {
  loquexer->defaultRevealSpeed = 240;
  // 240 characters a second are four a frame, so the last one is due at about frame 60.
  EXPECT_NEAR(Timing(std::string(240, 'a')).back(), 60, 2);
}

TEST_F(LoquexerTest, AnInstructionPastTheLastCharacterStillRuns) {
  Timing(R"(<b>a</b>\[e:bow])");
  EXPECT_EQ(stage->bows, 1);
}

TEST_F(LoquexerTest, SkippingCutsPausesShortButNotSceneEvents) {
  // The press cuts the minute's pause and shows everything up to c, where the text waits for the
  // event. That second is not cut: three characters stand after 0.9 s and four after 1.1 s. As e
  // is not there yet, the skip does not reach past the event.
  Begin(R"(a\[p:60]bc\[ew:bow]def)");
  StepSeconds(1);
  PressSay();
  StepSeconds(0.9);
  EXPECT_EQ(output->visibleCharacters, 3);
  StepSeconds(0.2);
  EXPECT_EQ(output->visibleCharacters, 4);

  // A worker that is not skippable ignores the press: after 16 frames just a and b are shown, as
  // without it.
  Begin("abc", false);
  PressSay();
  Step(16);
  EXPECT_EQ(output->visibleCharacters, 2);
}

}  // namespace
}  // namespace sorvane
