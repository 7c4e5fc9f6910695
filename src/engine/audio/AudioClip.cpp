/*
 * Makes clips from Ogg files, from bytes in memory, or from a mere length of silence. A Decoder is
 * opened just to learn length, rate and channels; the clip keeps the bytes as they came.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Content.h"
#include "engine/audio/Decoder.h"

namespace engine {
namespace {

std::string FileName(std::string_view name) { return fmt::format("sounds/{}.ogg", name); }

}  // namespace

bool AudioClip::Exists(std::string_view name) { return Content::Current().Exists(FileName(name)); }

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view name) {
  auto bytes = Content::Current().Read(FileName(name));
  return bytes ? FromBytes(std::move(*bytes)) : nullptr;
}

std::shared_ptr<const AudioClip> AudioClip::FromBytes(std::string bytes) {
  auto clip = std::make_shared<AudioClip>();
  clip->bytes = std::move(bytes);
  // Opened on the clip's own string, so the bytes must have been moved there before.
  const Decoder decoder(clip->bytes);
  if (!decoder.IsOpen() || decoder.Info().channels > 2) return nullptr;
  clip->samples = decoder.Info().frames;
  clip->sampleRate = decoder.Info().samplerate;
  clip->channels = decoder.Info().channels;
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Silence(float seconds) {
  auto clip = std::make_shared<AudioClip>();
  // Keeps the default rate and no bytes: 2 seconds make 88200 samples. The product is taken in
  // double, since float would lose single samples in long clips.
  clip->samples = std::llround(static_cast<double>(seconds) * clip->sampleRate);
  return clip;
}

}  // namespace engine
