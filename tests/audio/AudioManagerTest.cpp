/*
 * Plays clips of known length through the bundle's audio objects, steps the game clock by hand and
 * compares volumes, playing states and mixer values with figures worked out beforehand. The
 * fixture instantiates the Audio object anew for each test, so channels, queues and mixer start
 * fresh. Commands go to the manager, while results are mostly read from the Music1 channel or, in
 * decibels, from the mixer. Time passes only through the Step functions, so what is checked right
 * after a call with no step between must have happened within that call.
 */
#include "audio/AudioManager.h"

#include "audio/AmbientLoops.h"
#include "audio/AtmoManager.h"
#include "audio/MixerControls.h"
#include "audio/VolumeManager.h"
#include "dialogs/VoiceoverSchedule.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Shapes.h"
#include "game-support/BundleTest.h"
#include "scenes/SceneHandler.h"

namespace sorvane {
namespace {

using enum Channel;
using testing::ElementsAre;
using testing::HasSubstr;

// A clip of silence is enough, since the tests read volumes and states rather than samples. Pitch
// modulation is off because a shifted pitch would change how long the clip plays. The 0.8 is where
// a fade-in ends when the caller names no volume.
Asset<AudioAsset> Sound(float seconds, bool loop = false) {
  return std::make_shared<const AudioAsset>(AudioAsset{
      .audioClips = {AudioClip::Silence(seconds)}, .nominalVolume = 0.8f, .pitchModulationAmount = 0, .loop = loop});
}

class AudioManagerTest : public BundleTest {
 protected:
  AudioManagerTest() : audio(Instantiate("Audio")->Get<AudioManager>()) {
    Step();
    music = audio->GetChannel(Music1);
  }

  float Decibels(std::string_view parameter) const { return audio->Get<AudioMixer>()->GetFloat(parameter).value(); }

  Ref<AudioManager> audio;
  Ref<AudioChannel> music;
};

TEST_F(AudioManagerTest, TheLoopFollowsItsIntroButNotDuringAPause) {
  const AwaitableRoutine intro = audio->PlayAndFadeInWithIntro(Music1, Sound(2), Sound(5, true), {}, 1);
  EXPECT_LT(music->NominalVolume(), 0.02f);
  StepSeconds(1.9);
  EXPECT_EQ(music->NominalVolume(), 0.8f);
  EXPECT_FALSE(intro.HasFinished() || music->IsLooping());
  // The intro ends at 2 s, inside this window from 1.9 to 2.1 s. The wait stops on the step at
  // which the intro has ended and the loop has not begun, so the pause falls exactly into that
  // gap. A silent channel must not be taken as the cue for the loop while the listener is paused.
  ASSERT_TRUE(StepUntil([&] { return !music->IsPlaying(); }, 0.2));

  Audio::Current().listenerPaused = true;
  Step(5);
  EXPECT_FALSE(music->IsPlaying());
  Audio::Current().listenerPaused = false;
  Step();
  EXPECT_TRUE(intro.HasFinished() && music->IsPlaying() && music->IsLooping());
}

TEST_F(AudioManagerTest, ALoopTakesOverFromItsIntroAtTheVolumeOfTheMomentAndTheFadeGoesOn) {
  struct Case {
    const char* what;
    float fadeTo, fadeSeconds;
    float atTakeOver, atEnd;
  };
  // The intro lasts 2 s and starts at volume 1; the fade begins 1 s into it.
  for (const auto& [what, fadeTo, fadeSeconds, atTakeOver, atEnd] : {
           // The take-over comes 1 s after the fade began. A fade of 2 s is then half done, giving
           // 0.5 in either direction, while one of 0.5 s has already reached its end.
           Case{"a hush still under way", 0, 2, 0.5f, 0},
           Case{"a hush already over", 0, 0.5f, 0, 0},
           Case{"a swell still under way", 1, 2, 0.5f, 1},
       }) {
    // The start volume is the opposite of the fade's goal, so the fade has the whole range to
    // cross.
    audio->PlayWithIntro(Music1, Sound(2), Sound(9, true), fadeTo == 0 ? 1 : 0);
    StepSeconds(1);
    audio->FadeTo(Music1, fadeTo, fadeSeconds);
    ASSERT_TRUE(StepUntil([&] { return music->IsLooping(); }, 1.5)) << what;
    EXPECT_NEAR(music->NominalVolume(), atTakeOver, 0.03) << what;
    StepSeconds(3.5);
    EXPECT_EQ(music->NominalVolume(), atEnd) << what;
    music->Stop();
  }
}

TEST_F(AudioManagerTest, AFadeReplacesTheLastAndOnlyAStoppingOneDropsTheQueue) {
  audio->PlayWithIntro(Music1, Sound(3), Sound(5, true), 1);
  audio->FadeOutAndStop(Music1, 2);
  StepSeconds(1);
  // The first fade has run for one of its two seconds, which leaves 0.5 of the volume 1, and the
  // call returns about that value.
  EXPECT_NEAR(audio->FadeOut(Music1, 0.5f), 0.5, 0.02);
  // Now 2.5 s have passed. The replaced fade would have stopped the channel at 2 s, but its stop
  // went with it, so the intro plays on unheard.
  StepSeconds(1.5);
  EXPECT_EQ(music->NominalVolume(), 0);
  EXPECT_TRUE(music->IsPlaying());
  // The intro ended at 3 s and no loop followed: FadeOutAndStop had dropped it from the queue, and
  // replacing that fade did not bring it back.
  StepSeconds(1);
  EXPECT_FALSE(music->IsPlaying());
}

TEST_F(AudioManagerTest, ASceneSwitchFreezesFadesButCompletesThoseThatStop) {
  const auto layer = audio->GetChannel(Layer1);
  for (const Channel channel : {Music1, Layer1}) audio->Play(channel, Sound(9, true), 1);
  audio->FadeOutAndStop(Music1, 4);
  audio->FadeOut(Layer1, 4);
  // This first switch leaves both fades running, as the layer's volume shows further down.
  SceneHandler::OnStorySceneLoading(StorySceneId::I0_2, StorySceneId::I1);
  StepSeconds(1);
  EXPECT_TRUE(music->IsPlaying());

  SceneHandler::OnStorySceneLoading(StorySceneId::I1, StorySceneId::I2);
  StepSeconds(1);
  // Four seconds of fading would have kept the music playing for two more, so the second switch
  // brought its stop forward. The layer lost a quarter of its volume in the second before that
  // switch and nothing in the second after it, hence 0.75.
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_NEAR(layer->NominalVolume(), 0.75, 0.02);
  SceneHandler::OnStorySceneLoading(StorySceneId::I2, StorySceneId::MainMenu);
  EXPECT_FALSE(layer->IsPlaying());
}

TEST_F(AudioManagerTest, ADuplicateChannelUnregistersOnlyItself) {
  Object& twin = Object::Create();
  twin.Add<AudioSource>();
  twin.Add<AudioChannel>();
  // Destroying the twin at once runs its teardown before the lookup. A teardown that cleared the
  // channel's entry without checking who holds it would leave the manager without its music
  // channel.
  twin.DestroyNow();
  EXPECT_EQ(audio->GetChannel(Music1), music);
}

TEST_F(AudioManagerTest, OneShotsLeaveNothingBehind) {
  const auto parent = FindObject("Temporary audio sources");
  const AwaitableRoutine shot = audio->PlaySfx(Sound(1));
  // An asset without clips finishes at once and logs nothing, whereas a null asset finishes at
  // once with a problem. That is why four calls leave just two messages.
  EXPECT_TRUE(audio->PlaySfx(std::make_shared<const AudioAsset>()).HasFinished());
  EXPECT_TRUE(audio->PlaySfx({}).HasFinished());
  audio->PlaySfx(Sound(1, true));
  EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("must not be null"), HasSubstr("use PlaySfxLoop")));
  StepSeconds(0.9);
  EXPECT_FALSE(shot.HasFinished());
  // The two children fit the plain shot and the looping sound, which is played in spite of its
  // message. By 2.1 s both are gone, so the loop flag does not keep a temporary source alive.
  EXPECT_EQ(parent->ChildCount(), 2);
  StepSeconds(1.2);
  EXPECT_TRUE(shot.HasFinished());
  EXPECT_EQ(parent->ChildCount(), 0);
}

TEST_F(AudioManagerTest, EverySoundOfTheLibrariesIsThereAndLoopsAsDirectorsExpect) {
  // These sounds loop although their names lack "oop", the part that "Loop" and "loop" share. A
  // new loop needs either that part in its name or an entry here.
  const std::set<std::string> kUnmarkedLoops = {
      "ac_mx_scene1_layer1",      "ac_mx_scene1_layer2",      "ac_mx_scene1_layer3",
      "ac_mx_scene1_noirette_i",  "ac_mx_scene1_noirette_ii", "ac_mx_catherine_cat_jazz",
      "ac_mx_jorusplaza_waiting", "ac_mx_jorusplaza_running", "ac_mx_catherine_cat_electronic",
      "ac_sfx_alarm_siren"};
  for (const auto& library : audio->object.GetAll<AudioLibrary>()) {
    for (const FieldInfo& field : library->GetType().fields) {
      const AudioAsset* sound = library->FindField<Asset<AudioAsset>>(field.name)->Get();
      // The null test comes first because the clip list is read through the pointer. An empty list
      // makes at() throw.
      ASSERT_TRUE(sound && sound->audioClips.at(0).Get()) << field.name;
      const bool loops = field.name.find("oop") != std::string::npos || kUnmarkedLoops.contains(field.name);
      EXPECT_EQ(sound->loop, loops) << field.name;
    }
  }
  EXPECT_LT(audio->Mx().ac_mx_attack_start_intro->audioClips[0]->Length(), 8);
}

TEST_F(AudioManagerTest, ALoopOfTheBundleSoundsTheSameOnItsSecondRound) {
  ASSERT_TRUE(Audio::Current().OpenLoopback());
  const Asset<AudioClip> hum("machine-hum");
  Object::Create().Add<AudioSource>([&](AudioSource& source) {
    source.clip = hum;
    // One sample of the clip to one of the device, since resampling drifts.
    source.pitch = (Audio::kLoopbackRate + 0.1f) / hum->sampleRate;
    source.loop = source.playOnEnable = true;
  });
  std::vector<float> heard;
  const std::size_t round = 2 * hum->samples;
  while (heard.size() < round + Audio::kLoopbackRate) {
    Step();
    std::ranges::copy(Audio::Current().Render(Audio::kLoopbackRate / kFramesPerSecond), std::back_inserter(heard));
  }
  float loudest = 0, difference = 0;
  // Each value is compared with the one a whole lag later. The first 2000 are left out, so
  // whatever the start of playback does to the sound does not count.
  for (std::size_t i = 2000; i + round < heard.size(); ++i) {
    loudest = std::max(loudest, std::abs(heard[i]));
    difference = std::max(difference, std::abs(heard[i] - heard[i + round]));
  }
  // The limit is relative to the peak, and the comparison is strict, so pure silence fails too: 0
  // is not less than 0.
  EXPECT_LT(difference, loudest / 100);
}

TEST_F(AudioManagerTest, TheSceneFactorSparesMusicAndInterface) {
  const auto volumes = VolumeManager::Instance();
  volumes->FadeOutSceneAudio(1);
  StepSeconds(1.1);
  // Changing the setting while the scene is faded out must not make it audible: sound and ambience
  // stay at -80. The interface follows the setting alone, and 20 * log10(0.5) is -6.02.
  volumes->SetSoundVolume(0.5f);
  EXPECT_EQ(Decibels("SoundVolume"), -80);
  EXPECT_EQ(Decibels("AmbianceVolume"), -80);
  EXPECT_NEAR(Decibels("UiVolume"), -6.02, 0.01);
  EXPECT_EQ(Decibels("MusicVolume"), 0);
  volumes->FadeInSceneAudio(1);
  StepSeconds(1.1);
  EXPECT_NEAR(Decibels("AmbianceVolume"), -6.02, 0.01);

  // Half the amplitude is -6.02 dB, and half of the -10 adds -5, which makes -11.02. A ratio just
  // short of 1 gives exactly -10, and NaN ends at the floor of -80 instead of reaching the mixer.
  EXPECT_NEAR(VolumeManager::RatioToDB(0.5f, -10), -11.02, 0.01);
  EXPECT_EQ(VolumeManager::RatioToDB(0.99995f, -10), -10);
  EXPECT_EQ(VolumeManager::RatioToDB(NAN, -10), -80);
}

TEST_F(AudioManagerTest, TheZoneEnteredLastIsHeardAndItsRoomLastsWhileThePlayerIsIn) {
  const auto manager = Spawn<AtmoManager>();
  const auto street =
      Instantiate("Atmo Zone", {.parent = &manager->object, .position = Vec2(0, 0)})->Get<AudioSource>();
  const auto hall = Instantiate("Atmo Zone", {.parent = &manager->object, .position = Vec2(30, 0)})->Get<AudioSource>();
  const auto room = Instantiate("Reverb Zone", {.position = Vec2(30, 0)})->Get<ReverbZone>();
  room->object.Add<AudioSnapshotTrigger>()->enterSnapshot = "Indoors";
  SceneHandler::OnTimeOfDayChanged({});
  Object& player = Object::Create("Player");
  player.SetTag("Player");
  player.Add<BoxCollider>();

  StepSeconds(0.75);
  // Half the volume after 0.75 s means a fade of about 1.5 s, so the 1.6 s after the move are
  // enough for a complete change of zones.
  EXPECT_NEAR(street->volume, 0.5, 0.03);
  EXPECT_EQ(hall->volume, 0);
  player.SetPosition({30, 0});
  StepSeconds(1.6);
  EXPECT_EQ(street->volume, 0);
  EXPECT_EQ(hall->volume, 1);
  // The street keeps playing at volume 0 instead of being stopped.
  EXPECT_TRUE(street->IsPlaying() && room->IsEnabled());
  player.SetPosition({60, 0});
  Step();
  EXPECT_FALSE(room->IsEnabled());
  EXPECT_GT(Decibels("AmbianceMuffle"), 0);
}

TEST_F(AudioManagerTest, AnEmitterStartsAnywhereAndASynchronizerPullsItIntoStep) {
  const auto first = Instantiate("Sound Emitter")->Get<AudioSource>();
  const auto second = Instantiate("Sound Emitter")->Get<AudioSource>();
  Step();
  // Both emitters were created in the same frame, so a fixed starting point would put them on the
  // same sample.
  EXPECT_NE(first->TimeSamples(), second->TimeSamples());
  const auto synchronizer = Spawn<AudioSourceSynchronizer>();
  synchronizer->referenceSource = first;
  synchronizer->synchronizedSources = {second};
  Step(2);
  EXPECT_NEAR(first->TimeSamples(), second->TimeSamples(), 1);
}

TEST_F(AudioManagerTest, AnEffectHoldsItsParameterAgainstTheSnapshotsUntilItIsCleared) {
  const auto effect = Spawn<AudioMixerFXController>();
  effect->exposedParameterName = "MusicMuffle";
  effect->paramTargetValue = 0.5f;
  effect->SetExposedParamFloat();
  audio->Get<AudioMixer>()->TransitionTo("Next door", 0);
  // The transition takes no time, so without the effect's hold the snapshot's 0.8 would already
  // show. It appears as soon as the hold is cleared, without a step.
  EXPECT_EQ(Decibels("MusicMuffle"), 0.5f);
  effect->ClearExposedParam();
  EXPECT_EQ(Decibels("MusicMuffle"), 0.8f);

  effect->exposedParameterName = "Sparkle";
  effect->SetExposedParamFloat();
  EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("param: Sparkle does not exists")));
}

}  // namespace
}  // namespace sorvane
