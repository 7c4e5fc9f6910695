// A sound as the game plays it: alternative clips, and how to play one. The content build makes one for every sound.
#pragma once

#include "Game.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class AudioSource;
}

namespace sorvane {

struct AudioAsset {
  static void Describe(Type<AudioAsset>& type);

  /// Prepares the source for one play: a clip at random, with a little spread in volume and pitch.
  void ApplySettingsTo(AudioSource& source) const;
  /// A prepared copy of the template, as a child of `parent`.
  Ref<AudioSource> InstantiateAudioSource(Object& parent, std::string_view assetName) const;

  std::vector<Asset<AudioClip>> audioClips;
  /// Copied for a play without a channel; it decides the mixer group. Unset, a plain source is made.
  Asset<Template> temporaryAudioSourceTemplate;
  float nominalVolume = 1;
  float pitch = 1;
  float volumeModulationAmount = 0.05f;
  float pitchModulationAmount = 0.02f;
  bool loop = false;
  bool bypassEffects = false;
  bool bypassReverbZones = false;
  bool ignoreListenerPause = false;
};

}  // namespace sorvane
