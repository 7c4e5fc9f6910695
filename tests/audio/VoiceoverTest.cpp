/*
 * Measures when the voice channel starts and when a narration's handle finishes, with subtitles on
 * and off. The fixture sets up settings, subtitles and audio in that order, and the tests then
 * switch the subtitle setting before playing the shared two-second line.
 */
#include "audio/AudioManager.h"
#include "dialogs/VoiceoverSchedule.h"
#include "game-support/BundleTest.h"
#include "persistence/SettingsManager.h"
#include "scenes/TestingVariables.h"

namespace sorvane {
namespace {

class VoiceoverTest : public BundleTest {
 protected:
  VoiceoverTest() {
    // Set before SettingsManager is spawned, so that the flag already holds when the manager
    // starts.
    Spawn<TestingVariables>()->Settings.bDontInitializeSettings = true;
    Spawn<SettingsManager>();
    Instantiate("Words");
    log.TakeProblems();  // Missing dialogues are for the content check to find.
    Content::Current().Put("subtitles.xml", R"(<Subtitels><Scenes><Scene Name="I1"><Clips>
        <Clip Name="line" lsref="test.line"/></Clips></Scene></Scenes></Subtitels>)");
    Instantiate("Subtitles");
    audio = Instantiate("Audio")->Get<AudioManager>();
    Step();
  }

  /// Runs until the handle finishes, and answers when the voice began, each time that it did, and when all was over.
  std::vector<float> Timeline(const AwaitableRoutine& narration) {
    const float start = Time::Now();
    std::vector<float> times;
    bool wasPlaying = false;
    EXPECT_TRUE(StepUntil([&] {
      const bool playing = audio->GetChannel(Channel::Voiceover)->IsPlaying();
      // The exchange has to come first: it records the state on each step, even a silent one.
      // Behind "playing &&" it would be skipped in silence, and a second start would go unnoticed.
      if (!std::exchange(wasPlaying, playing) && playing) times.push_back(Time::Now() - start);
      return narration.HasFinished();
    }));
    times.push_back(Time::Now() - start);
    return times;
  }

  static auto Are(std::vector<float> seconds) { return testing::Pointwise(testing::FloatNear(0.1f), seconds); }

  Ref<AudioManager> audio;
  const Asset<VoiceoverAsset> line = std::make_shared<const VoiceoverAsset>(
      VoiceoverAsset{{.audioClips = {AudioClip::Silence(2)}, .pitchModulationAmount = 0}, "I1", "line"});
};

TEST_F(VoiceoverTest, SubtitlesAddALeadInAndATail) {
  SettingsManager::CurrentSettings()->audio.monologSubtitles = true;
  // The voice starts at 2 s, ends at 4 s, and the handle finishes 3 s later.
  EXPECT_THAT(Timeline(audio->PlayVoiceover(line)), Are({2, 7}));
  SettingsManager::CurrentSettings()->audio.monologSubtitles = false;
  EXPECT_THAT(Timeline(audio->PlayVoiceover(line)), Are({0, 2}));
}

TEST_F(VoiceoverTest, AScheduleTakesItsItemsInTurnUntilItIsCanceled) {
  SettingsManager::CurrentSettings()->audio.monologSubtitles = true;
  const auto schedule = VoiceoverSchedule().AddClip(line).AddPause().AddClip(line);
  EXPECT_THAT(Timeline(audio->PlayVoiceoverSchedule(schedule)), Are({2, 4.3f, 14.3f}));

  const AwaitableRoutine narration = audio->PlayVoiceoverSchedule(schedule);
  StepSeconds(3);
  audio->CancelVoiceoverSchedule();
  // The voice is already sounding, hence the 0. The second clip never starts, yet the handle
  // finishes at 3 + 11.3 = 14.3 s, as in the full run.
  EXPECT_THAT(Timeline(narration), Are({0, 11.3f}));
}

}  // namespace
}  // namespace sorvane
