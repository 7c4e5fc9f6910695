#include "engine/audio/Voice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <AL/efx.h>

namespace engine {
namespace {

/// Together they hold more than half a second, enough to play through the loading of a scene.
constexpr int kBufferCount = 8;
constexpr std::size_t kBufferSamples = 4096;
/// Music is heard this much later than the game plays it. So when the game finds an intro over and starts its loop,
/// the intro's end is still in the queue and the loop joins it without a gap.
constexpr float kStereoDelaySeconds = 0.08f;
constexpr float kFullyMuffledTreble = 0.02f;

}  // namespace

Voice::Voice(Asset<AudioClip> clip, std::int64_t startSample) : clip_(std::move(clip)), buffers_(kBufferCount) {
  alGenSources(1, &source_);
  alGenBuffers(kBufferCount, buffers_.data());
  alGenFilters(1, &filter_);
  alFilteri(filter_, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
  alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcef(source_, AL_ROLLOFF_FACTOR, 0);
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  spare_ = buffers_;

  decoder_.emplace(clip_->bytes);
  if (startSample > 0) decoder_->Seek(startSample);
  if (clip_->channels == 2) Queue(std::vector<float>(2 * std::lround(kStereoDelaySeconds * clip_->sampleRate)));
}

Voice::~Voice() {
  alSourceStop(source_);
  alDeleteSources(1, &source_);
  alDeleteBuffers(kBufferCount, buffers_.data());
  alDeleteFilters(1, &filter_);
}

int Voice::Get(int property) const {
  ALint value = 0;
  alGetSourcei(source_, property, &value);
  return value;
}

bool Voice::ContinueWith(const Asset<AudioClip>& clip) {
  if (!drained_ || Get(AL_SOURCE_STATE) != AL_PLAYING) return false;
  if (clip->channels != 2 || clip_->channels != 2 || clip->sampleRate != clip_->sampleRate) return false;
  decoder_.emplace(clip->bytes);
  clip_ = clip;
  drained_ = false;
  return true;
}

void Voice::Apply(const Settings& settings) {
  if (std::exchange(settings_, settings) == settings) return;
  alSourcef(source_, AL_GAIN, Clamp01(settings.gain));
  alSourcef(source_, AL_PITCH, std::max(settings.pitch, 0.01f));
  alSource3f(source_, AL_POSITION, settings.pan, 0, -std::sqrt(1 - settings.pan * settings.pan));
  alFilterf(filter_, AL_LOWPASS_GAINHF, std::pow(kFullyMuffledTreble, settings.muffle));
  alSourcei(source_, AL_DIRECT_FILTER, static_cast<ALint>(filter_));
  alSource3i(source_, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(settings.reverbSlot), 0, AL_FILTER_NULL);
  if (settings.paused) alSourcePause(source_);
}

void Voice::Queue(std::span<const float> values) {
  const ALuint buffer = spare_.back();
  spare_.pop_back();
  alBufferData(buffer, clip_->channels == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32, values.data(),
               static_cast<ALsizei>(values.size_bytes()), clip_->sampleRate);
  alSourceQueueBuffers(source_, 1, &buffer);
}

bool Voice::Feed() {
  for (int processed = Get(AL_BUFFERS_PROCESSED); processed > 0; --processed) {
    alSourceUnqueueBuffers(source_, 1, &spare_.emplace_back());
  }
  while (!spare_.empty() && !drained_) {
    std::array<float, 2 * kBufferSamples> storage;
    const auto values = std::span(storage).first(kBufferSamples * clip_->channels);
    std::size_t count = decoder_->Read(values);
    if (count < values.size() && settings_ && settings_->loop) {
      decoder_->Seek(0);
      count += decoder_->Read(values.subspan(count));
    }
    drained_ = count == 0;
    if (count > 0) Queue(values.first(count));
  }
  return spare_.size() < buffers_.size();
}

std::optional<unsigned> Voice::WaitingSource() const {
  if ((settings_ && settings_->paused) || Get(AL_SOURCE_STATE) == AL_PLAYING) return std::nullopt;
  // A source that ran dry since it was fed would play its old buffers again; the next feed takes them out.
  if (Get(AL_SOURCE_STATE) == AL_STOPPED && drained_) return std::nullopt;
  return source_;
}

}  // namespace engine
