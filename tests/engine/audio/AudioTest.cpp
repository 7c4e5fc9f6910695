/*
 * Checks the playback clock without a device, and the sound itself by rendering to memory. For the
 * latter, each step of the world is followed by rendering exactly one frame's worth of samples,
 * which keeps game time and audio time together. Clips are generated tones of known amplitude, so
 * volume, mixer, pause, range and reverb can all be judged by the peak that comes out.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

constexpr int kRate = Audio::kLoopbackRate;

/// A tone as a WAV file; at 0 Hz a steady level, in which any gap shows.
Asset<AudioClip> Tone(float hz, double seconds, int channels = 2, std::string name = {}) {
  const auto samples = static_cast<std::uint32_t>(seconds * kRate);
  const std::uint32_t size = samples * channels * 2;
  std::string wav;
  const auto put = [&](std::uint32_t number, int bytes) {
    for (int i = 0; i < bytes; ++i) wav += static_cast<char>(number >> (8 * i));
  };
  // The 36 counts what follows this size field ahead of the samples: 4 bytes for WAVE, 24 for the
  // format chunk and 8 for the head of the data chunk.
  wav += "RIFF", put(36 + size, 4), wav += "WAVEfmt ", put(16, 4), put(1, 2), put(channels, 2), put(kRate, 4);
  put(kRate * channels * 2, 4), put(channels * 2, 2), put(16, 2), wav += "data", put(size, 4);
  for (std::uint32_t i = 0; i < samples * channels; ++i) {
    // 8192 of 32768 gives a peak of 0.25, the level expected below. The whole-number division
    // gives all channels of one frame the same value, and the low two bytes of a negative number
    // are its 16-bit form.
    put(std::lround(8192 * std::cos(2 * std::numbers::pi * hz * (i / channels) / kRate)), 2);
  }
  return Asset<AudioClip>(AudioClip::FromBytes(wav), std::move(name));
}

class AudioTest : public WorldTest {
 protected:
  Ref<AudioSource> Playing(Asset<AudioClip> clip, bool loop = false) {
    const auto source = Spawn<AudioSource>();
    source->clip = std::move(clip);
    source->loop = loop;
    source->Play();
    return source;
  }

  Audio& audio = Audio::Current();
};

class LoopbackTest : public AudioTest {
 protected:
  // Done here and not in a constructor because a fatal assertion needs a function that returns
  // void.
  void SetUp() override { ASSERT_TRUE(audio.OpenLoopback()); }

  std::vector<float> Listen(double seconds, int side = 0) {
    std::vector<float> heard;
    for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
      Step();
      const auto both = audio.Render(kRate / kFramesPerSecond);
      // Left and right samples alternate, so starting at 0 or 1 and skipping every other one picks
      // a side.
      for (std::size_t i = side; i < both.size(); i += 2) heard.push_back(both[i]);
    }
    return heard;
  }

  /// The peak once a change has settled.
  float Level(int side = 0) {
    // This stretch is thrown away. It has to outlast any gradual change, such as the transition of
    // 0.1 seconds used below.
    Listen(0.2);
    return std::ranges::max(Listen(0.1, side));
  }
};

TEST_F(AudioTest, PositionFollowsTheUnscaledClockWithoutADevice) {
  const auto once = Playing(AudioClip::Silence(1)), looping = Playing(AudioClip::Silence(1), true);
  const auto menu = Playing(AudioClip::Silence(9));
  menu->ignoreListenerPause = true;
  menu->pitch = 2;
  Time::SetScale(0);
  StepSeconds(0.5);
  audio.listenerPaused = true;
  StepSeconds(1);
  // The pause held this one at its first half second. The other went on through it at double
  // pitch: 1 second before and 2 during it.
  EXPECT_FLOAT_EQ(once->Time(), 0.5f);
  EXPECT_FLOAT_EQ(menu->Time(), 3);

  audio.listenerPaused = false;
  // Both reach 1.25 of a clip that lasts 1: one has ended, the other has wrapped round to 0.25.
  StepSeconds(0.75);
  EXPECT_FALSE(once->IsPlaying());
  EXPECT_FLOAT_EQ(looping->Time(), 0.25f);
  looping->object.SetActive(false);
  EXPECT_FALSE(looping->IsPlaying());
}

TEST_F(LoopbackTest, VolumeMixerPauseAndStopAreHeard) {
  const auto mixer = Spawn<AudioMixer>();
  mixer->groups = {{"Master", ""}, {"Sound", "Master"}};
  mixer->snapshots = {{"Quiet", {{"SoundVolume", -20}}}};
  const auto source = Playing(Tone(4410, 1), true);
  EXPECT_NEAR(Level(), 0.25, 0.01);

  source->volume = 4;
  EXPECT_NEAR(Level(), 0.25, 0.01) << "the gain ends at 1";
  mixer->SetFloat("MasterVolume", -18.06f);
  // -18.06 decibels is a factor of 0.125, and with a volume of 4 the gain is 0.5, so 0.25 becomes
  // 0.125. Limiting the volume to 1 before the mixer would give 0.031.
  EXPECT_NEAR(Level(), 0.125, 0.01) << "but only after the mixer";
  source->volume = 1;
  mixer->ClearFloat("MasterVolume");
  mixer->TransitionTo("Quiet", 0.1f);
  // -20 decibels is a tenth of 0.25.
  EXPECT_NEAR(Level(), 0.025, 0.002);

  mixer->SetFloat("SoundVolume", 0);
  mixer->SetFloat("SoundMuffle", 1);
  EXPECT_LT(Level(), 0.05);
  // The muffling stays set from here on, so the full level after the pause shows that the source
  // bypasses it.
  source->bypassEffects = true;
  audio.listenerPaused = true;
  EXPECT_LT(Level(), 0.001);
  audio.listenerPaused = false;
  EXPECT_NEAR(Level(), 0.25, 0.01);
  source->object.Destroy();
  EXPECT_LT(Level(), 0.001);
}

TEST_F(LoopbackTest, WhatIsHeardIsWhatTheOutputPlays) {
  const auto mixer = Spawn<AudioMixer>();
  mixer->groups = {{"Master", ""}, {"Sound", "Master"}, {"Music", "Master"}};
  Spawn<AudioListener>();
  const auto source = Playing(Tone(441, 1, 1, "hum"), true);
  struct Case {
    std::string_view what;
    std::function<void()> make;
    bool heard;
  };
  // Each case changes a playing source in one respect, and the loop undoes the change afterwards.
  const Case cases[] = {
      {"playing", [] {}, true},
      {"at no volume", [&] { source->volume = 0; }, false},
      {"very quiet", [&] { source->volume = 0.002f; }, true},
      {"in a silenced group", [&] { mixer->SetFloat("SoundVolume", AudioMixer::kSilentDecibels); }, false},
      {"with another group silenced", [&] { mixer->SetFloat("MusicVolume", AudioMixer::kSilentDecibels); }, true},
      {"muffled", [&] { mixer->SetFloat("SoundMuffle", 1); }, true},
      {"held by the pause", [&] { audio.listenerPaused = true; }, false},
      {"deaf to the pause", [&] { audio.listenerPaused = source->ignoreListenerPause = true; }, true},
      {"beyond its range", [&] { source->range = 10, source->SetPosition({12, 0}); }, false},
      {"within its range", [&] { source->range = 10, source->SetPosition({6, 0}); }, true},
      {"stopped", [&] { source->Stop(); }, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    each.make();
    const float level = Level();
    // The threshold lies below the very quiet case, which peaks at about 0.25 times 0.002, or
    // 0.0005.
    EXPECT_EQ(level > 0.0002f, each.heard) << "the output plays it at " << level;
    EXPECT_EQ(audio.Heard(), each.heard ? std::vector<std::string_view>{"hum"} : std::vector<std::string_view>());
    source->volume = 1;
    source->range = 0;
    source->ignoreListenerPause = audio.listenerPaused = false;
    mixer->ClearFloat("SoundVolume"), mixer->ClearFloat("MusicVolume"), mixer->ClearFloat("SoundMuffle");
    source->Play();
  }
}

TEST_F(LoopbackTest, ALoopFollowsItsIntroAndItselfWithoutAGap) {
  // The length is no whole number of frames, so the intro ends in the middle of one, where a late
  // start of the loop would leave a gap.
  const auto source = Playing(Tone(0, 1.004));
  // Leaves out the beginning, so that only the steady level is judged.
  Listen(0.2);
  std::vector<float> heard;
  while (heard.size() < 3 * kRate) {
    if (!source->IsPlaying()) {
      source->clip = Tone(0, 0.3);
      source->loop = true;
      source->Play();
    }
    // A hundredth of a second is less than a frame, so this runs a single step and the end of the
    // intro is noticed at the next check.
    std::ranges::copy(Listen(0.01), std::back_inserter(heard));
  }
  EXPECT_GT(std::ranges::min(heard), 0.24f);
}

TEST_F(LoopbackTest, APlacedSoundIsPannedAndEndsAtItsRange) {
  Spawn<AudioListener>();
  const auto source = Playing(Tone(441, 1, 1), true);
  source->range = 10;
  source->SetPosition({5, 0});
  EXPECT_GT(Level(1), 1.5f * Level(0));
  source->SetPosition({10, 0});
  EXPECT_LT(Level(1), 0.001);
}

TEST_F(LoopbackTest, AReverbZoneRingsOnAfterTheSound) {
  const auto tail = [&] {
    Playing(Tone(441, 0.1, 1));
    // The tone lasts 0.1 seconds and the level is taken after 0.2, so anything heard is an echo.
    return Level();
  };
  EXPECT_LT(tail(), 0.0001);
  Object::Create().Add<ReverbZone>([](ReverbZone& zone) { zone.preset = ReverbPreset::Church; });
  EXPECT_GT(tail(), 0.002);
}

}  // namespace
}  // namespace engine
