// The components of this folder that content can name.
#include "audio/AmbientLoops.h"
#include "audio/AtmoManager.h"
#include "audio/AudioManager.h"
#include "audio/MixerControls.h"
#include "audio/VolumeManager.h"
#include "engine/core/TypeRegistry.h"

namespace sorvane {

// Registers base and derived components separately, as with ManagedAudioSource and AudioChannel.
// The list is alphabetical; a further component of this folder that content is to name needs a
// line here and its header among the includes.
void RegisterAudioTypes(engine::TypeRegistry& types) {
  types.Add<Atmo>();
  types.Add<AtmoManager>();
  types.Add<AudioAmbientEmitter>();
  types.Add<AudioChannel>();
  types.Add<AudioManager>();
  types.Add<AudioMixerFXController>();
  types.Add<AudioRoutineManager>();
  types.Add<AudioSnapshotTrigger>();
  types.Add<AudioSourceSynchronizer>();
  types.Add<ManagedAudioSource>();
  types.Add<MxLibrary>();
  types.Add<ReverbZoneTrigger>();
  types.Add<SfxLibrary>();
  types.Add<StingLibrary>();
  types.Add<VolumeManager>();
}

}  // namespace sorvane
