/*
 * Runs the subtitle strip on two made-up lines and checks its timing, its fading and the text
 * built from a schedule. The routines that wait for a line are taken right after it is shown, and
 * then followed while the strip is hidden.
 */
#include "dialogs/SubtitleReader.h"

#include "dialogs/DialogStage.h"
#include "dialogs/VoiceoverSchedule.h"
#include "engine/ui/Canvas.h"

namespace sorvane {
namespace {

class SubtitleReaderTest : public DialogStage {
 protected:
  SubtitleReaderTest() {
    Content::Current().Put("subtitles.xml", R"(<Subtitels><Scenes><Scene Name="I1"><Clips>
        <Clip Name="line" lsref="test.line"/> <Clip Name="answer" lsref="test.answer"/></Clips></Scene></Scenes></Subtitels>)");
    reader = Instantiate("Subtitles")->Get<SubtitleReader>();
    // The search takes in inactive objects, as the strip may be switched off while it has nothing
    // to show.
    strip = reader->object.GetInChildren<CanvasGroup>(Search::IncludeInactive);
  }

  static Asset<VoiceoverAsset> Clip(std::string name) {
    auto asset = std::make_shared<VoiceoverAsset>();
    asset->subtitleScene = "I1";
    asset->subtitleClip = std::move(name);
    return {asset};
  }

  Ref<SubtitleReader> reader;
  Ref<CanvasGroup> strip;
};

TEST_F(SubtitleReaderTest, HiddenTextKeepsTheTimingOfItsScroll) {
  reader->ShowSubtitles("I1", "line", 10);
  const AwaitableRoutine entry = reader->WaitForVoiceoverEntry(), scroll = reader->WaitForSubtitles();
  StepSeconds(1.9);
  EXPECT_FALSE(entry.HasFinished());
  reader->HideSubtitleText();
  // That makes 14.8 seconds since the start, and the scroll still runs; at 15.1 it has ended,
  // although the strip has been off since 1.9.
  StepSeconds(12.9);
  EXPECT_TRUE(entry.HasFinished());
  EXPECT_FALSE(strip->object.IsActive());
  EXPECT_FALSE(scroll.HasFinished());
  StepSeconds(0.3);
  EXPECT_TRUE(scroll.HasFinished());
}

TEST_F(SubtitleReaderTest, ShowingDuringTheFadeOutRestoresFullOpacity) {
  reader->ShowCustomSubtitles("First", 10);
  const AwaitableRoutine first = reader->WaitForSubtitles();
  reader->HideSubtitles();
  // Hiding ends the wait at once, before the fade has run a frame.
  EXPECT_TRUE(first.HasFinished());
  StepSeconds(0.1);
  ASSERT_LT(strip->alpha, 1);
  reader->ShowSubtitles("I1", "line", 10);
  // A second is long enough for a leftover fade to show itself by dimming the new line or
  // switching it off.
  StepSeconds(1);
  EXPECT_TRUE(strip->object.IsActive());
  EXPECT_EQ(strip->alpha, 1);
  // Scene names are matched by case, so i1 does not find I1.
  EXPECT_THROW(reader->ShowSubtitles("i1", "line", 10), std::out_of_range);
}

TEST_F(SubtitleReaderTest, AScheduleJoinsClipsAndBreaksLinesAtPauses) {
  VoiceoverSchedule schedule;
  // Clips that follow each other are joined by a space, and each pause becomes a line break, so
  // two pauses leave an empty line.
  schedule.AddClip(Clip("line")).AddClip(Clip("answer")).AddPause().AddPause().AddClip(Clip("line"));
  EXPECT_EQ(schedule.BuildSubtitles(*reader), "Well? Go on.\n\nWell?");
}

}  // namespace
}  // namespace sorvane
