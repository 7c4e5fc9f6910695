// The audio manager's voice-overs, which keep time with their subtitles.
#include "audio/AudioManager.h"
#include "dialogs/SubtitleReader.h"
#include "dialogs/VoiceoverSchedule.h"
#include "localization/LocalizationManager.h"
#include "persistence/SettingsManager.h"

namespace sorvane {
namespace {

// Copies the AudioAsset part of the voice-over into a sound of its own, so that a channel can play
// it like any other. The voice-over must not be null.
Asset<AudioAsset> SoundOf(const Asset<VoiceoverAsset>& voiceover) {
  return {std::make_shared<const AudioAsset>(*voiceover), voiceover.Name()};
}

Routine PlayAfter(AwaitableRoutine leadIn, ManagedAudioSource& channel, Asset<AudioAsset> sound) {
  co_await leadIn;
  channel.Play(sound);
}

// Plays the items one after another: each clip is awaited for its length before the next item is
// taken, and an item that is not a clip is a pause of fixed duration.
Routine PlayItemsAfter(AwaitableRoutine leadIn, ManagedAudioSource& channel, VoiceoverSchedule schedule) {
  co_await leadIn;
  while (schedule.Count() > 0) {
    const VoiceoverScheduleItem item = schedule.Poll();
    if (const auto* clip = std::get_if<Asset<VoiceoverAsset>>(&item)) {
      // The last argument keeps Play from stopping the channel's schedule routine, which is the
      // one running this loop.
      co_await channel.Play(SoundOf(*clip), {}, true);
    } else {
      co_await Seconds(VoiceoverSchedulePause::Duration());
    }
  }
}

}  // namespace

const VoiceoverPack& AudioManager::Voiceovers() const { return Find<LocalizationManager>()->GetVoiceovers(); }

AwaitableRoutine AudioManager::PlayVoiceover(const Asset<VoiceoverAsset>& voiceoverAsset) {
  const auto channel = GetChannel(Channel::Voiceover);
  // With subtitles the sound waits for the reader's entry; without them it starts at once. The
  // handle returned below lasts equally long in both cases.
  if (SettingsManager::CurrentSettings()->audio.monologSubtitles) {
    const auto reader = Find<SubtitleReader>();
    reader->ShowSubtitles(*voiceoverAsset);
    acm->StartScheduleRoutine(*channel, PlayAfter(reader->WaitForVoiceoverEntry(), *channel, SoundOf(voiceoverAsset)));
  } else {
    channel->Play(SoundOf(voiceoverAsset));
  }
  return StartTimer(*acm, voiceoverAsset->Duration() + SubtitleReader::VoiceoverExtraTime());
}

AwaitableRoutine AudioManager::PlayVoiceoverSchedule(VoiceoverSchedule schedule) {
  const auto channel = GetChannel(Channel::Voiceover);
  const auto reader = Find<SubtitleReader>();
  // The subtitles and the total duration have to be taken from the schedule before it is moved
  // into the routine below.
  reader->ShowCustomSubtitles(schedule.BuildSubtitles(*reader),
                              schedule.TotalDuration() + SubtitleReader::VoiceoverExtraTime());
  acm->StartScheduleRoutine(*channel, PlayItemsAfter(reader->WaitForVoiceoverEntry(), *channel, std::move(schedule)));
  return reader->WaitForSubtitles();
}

void AudioManager::CancelVoiceoverSchedule() { acm->StopScheduleRoutine(*GetChannel(Channel::Voiceover)); }

}  // namespace sorvane
