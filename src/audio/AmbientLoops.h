// Two helpers for looping sources: one sets them apart from each other, the other keeps them together.
#pragma once

#include "Game.h"

namespace engine {
class AudioSource;
}

namespace sorvane {

/// Starts its object's source at a random place, volume and pitch, so that copies of one loop do not sound alike.
class AudioAmbientEmitter : public Component {
 public:
  static void Describe(Type<AudioAmbientEmitter>& type);

  float randVolMultiplier = 0.1f;
  float randPitchMultiplier = 0.05f;

 private:
  void OnStarted() override;
};

/// Holds sources at the position of a reference source.
class AudioSourceSynchronizer : public Component {
 public:
  static void Describe(Type<AudioSourceSynchronizer>& type);

  Ref<AudioSource> referenceSource;
  std::vector<Ref<AudioSource>> synchronizedSources;

 private:
  void OnUpdate() override;
};

}  // namespace sorvane
