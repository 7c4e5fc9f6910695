/*
 * Mirrors the playing sources as OpenAL voices. On each step Follow sets the room, gives every
 * playing source a follower, then shapes and feeds the voices and starts the waiting ones
 * together. The take number links the two sides: when a source's take differs from its follower's,
 * the voice no longer fits and is dropped, replaced or carried on. Both kinds of device share this
 * path; only the loopback one is read through Render.
 */
#include "engine/audio/AudioOutput.h"

#include <fcntl.h>
#include <unistd.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Voice.h"

namespace engine {
namespace {

struct Room {
  float gain, decaySeconds, trebleDecayRatio, lateDelaySeconds;
};

/// In the order of ReverbPreset.
constexpr Room kRooms[] = {
    {0.16f, 0.6f, 0.7f, 0.01f}, {0.2f, 1.8f, 0.6f, 0.03f},  {0.26f, 2.9f, 0.9f, 0.04f},
    {0.24f, 2.2f, 0.8f, 0.02f}, {0.24f, 4.5f, 0.5f, 0.05f},
};

/// Where there is no sound card, the system's sound library says so in a dozen lines on standard error.
ALCdevice* OpenSystemDeviceQuietly() {
  // Redirects standard error for the whole process while the device opens. The duplicate keeps the
  // real one, so that it can be put back before both spare descriptors are closed.
  const int errors = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  dup2(errors, STDERR_FILENO);
  close(nowhere);
  close(errors);
  return device;
}

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::Open(Device kind) {
  // clang-format off
  static constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                               ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                               ALC_FREQUENCY, Audio::kLoopbackRate, 0};
  // clang-format on
  const bool loopback = kind == Device::Loopback;
  ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSystemDeviceQuietly();
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, loopback ? kLoopbackFormat : nullptr);
  if (!context) {
    // No AudioOutput owns the device yet, so it has to be closed by hand.
    alcCloseDevice(device);
    return nullptr;
  }
  return std::make_unique<AudioOutput>(device, context);
}

AudioOutput::AudioOutput(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
  // OpenAL calls act on the current context, so this comes before any object is made.
  alcMakeContextCurrent(context_);
  alGenAuxiliaryEffectSlots(1, &reverbSlot_);
  alGenEffects(1, &reverbEffect_);
  alEffecti(reverbEffect_, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
}

AudioOutput::~AudioOutput() {
  // Voices go first, while the context still stands: OpenAL refuses to delete an effect slot that
  // a source still sends to. The context then has to go before its device can be closed.
  followers_.clear();
  alDeleteAuxiliaryEffectSlots(1, &reverbSlot_);
  alDeleteEffects(1, &reverbEffect_);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

void AudioOutput::Follow(const Audio& audio) {
  SetReverb(audio.zones_.empty() ? std::nullopt : std::optional(audio.zones_.back()->preset));
  for (const auto& source : audio.playing_) Begin(source);

  for (auto& [serial, follower] : followers_) {
    auto& [source, take, voice] = follower;
    // A clip that ended by itself keeps its take, and its voice plays out.
    if (!source || source->take_ != take) voice.reset();
    // A voice left at this point has a live source, since the line above drops it otherwise.
    if (voice) Shape(*voice, *source, audio);
    if (voice && !voice->Feed()) voice.reset();
  }
  // An entry stays while its source plays, even if the voice has run out. Without it, Begin would
  // meet a new follower and start the same take again.
  std::erase_if(followers_, [](const auto& entry) {
    const Follower& follower = entry.second;
    return !follower.voice && !(follower.source && follower.source->IsPlaying());
  });

  // In one call, so that the layers of a piece start on the same sample.
  std::vector<ALuint> waiting;
  for (const auto& [serial, follower] : followers_) {
    if (const auto source = follower.voice ? follower.voice->WaitingSource() : std::nullopt) waiting.push_back(*source);
  }
  if (!waiting.empty()) alSourcePlayv(static_cast<ALsizei>(waiting.size()), waiting.data());
}

void AudioOutput::Begin(const Ref<AudioSource>& source) {
  // A new follower has take 0, while Play has already raised the source's, so it goes on to get a
  // voice.
  Follower& follower = followers_[source->Serial()];
  if (follower.take == source->take_) return;
  // The end of a clip does not raise the take, but Play does. A clip that ended at take 3 and is
  // played again has take 4, and the old voice may carry on without a gap; a Stop and a Play while
  // it sounds lead to 5 and a fresh voice.
  const bool followsItsOwnEnd = follower.voice && follower.take + 1 == source->take_ && source->TimeSamples() == 0;
  follower.source = source;
  follower.take = source->take_;
  if (followsItsOwnEnd && follower.voice->ContinueWith(source->playing_)) return;
  // Starts at the source's present position, which need not be the beginning: it may have been set
  // before Play or by a jump.
  follower.voice = std::make_unique<Voice>(source->playing_, source->TimeSamples());
}

void AudioOutput::Shape(Voice& voice, const AudioSource& source, const Audio& audio) const {
  const Audio::Sounding sounding = audio.SoundingOf(source);
  // Slot 0 is OpenAL's null slot, so outside a zone, or when the source bypasses it, nothing is
  // sent to the reverb.
  voice.Apply({.gain = sounding.gain,
               .pitch = source.pitch,
               .pan = sounding.pan,
               .muffle = sounding.muffle,
               .reverbSlot = reverb_ && !source.bypassReverbZones ? reverbSlot_ : 0,
               .loop = source.loop,
               .paused = sounding.paused});
}

void AudioOutput::SetReverb(std::optional<ReverbPreset> preset) {
  // On leaving a zone only the sends are cut, so that the room dies away.
  if (std::exchange(reverb_, preset) == preset || !preset) return;
  // The preset is the row number, Cave for instance being row 2, so a new preset needs its row at
  // the same place in kRooms.
  const Room& room = kRooms[static_cast<std::size_t>(*preset)];
  alEffectf(reverbEffect_, AL_REVERB_GAIN, room.gain);
  alEffectf(reverbEffect_, AL_REVERB_DECAY_TIME, room.decaySeconds);
  alEffectf(reverbEffect_, AL_REVERB_DECAY_HFRATIO, room.trebleDecayRatio);
  alEffectf(reverbEffect_, AL_REVERB_LATE_REVERB_DELAY, room.lateDelaySeconds);
  // A slot copies the effect's settings when it is attached. Without attaching it again, the
  // changes above would not be heard.
  alAuxiliaryEffectSloti(reverbSlot_, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(reverbEffect_));
}

std::vector<float> AudioOutput::Render(int samples) {
  // Two floats for each sample, left and right: 441 samples fill 882.
  std::vector<float> sound(2 * samples);
  alcRenderSamplesSOFT(device_, sound.data(), samples);
  return sound;
}

}  // namespace engine
