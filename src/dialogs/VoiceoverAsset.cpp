/*
 * Names the subtitle fields for content and measures a recording by its first clip, so one without
 * clips throws.
 */
#include "dialogs/VoiceoverAsset.h"

namespace sorvane {

void VoiceoverAsset::Describe(Type<VoiceoverAsset>& type) {
  type.Base<AudioAsset>();
  type.Field("subtitleScene", &VoiceoverAsset::subtitleScene);
  type.Field("subtitleClip", &VoiceoverAsset::subtitleClip);
}

float VoiceoverAsset::Duration() const { return audioClips.at(0)->Length(); }

}  // namespace sorvane
