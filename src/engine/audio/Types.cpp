// The components of this folder that content can name.
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& types) {
  types.Add<AudioListener>();
  types.Add<AudioMixer>();
  types.Add<AudioSource>();
  types.Add<ReverbZone>();
}

}  // namespace engine
