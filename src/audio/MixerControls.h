// Three small components through which a scene changes how everything sounds.
#pragma once

#include "Game.h"

namespace engine {
class AudioMixer;
}

namespace sorvane {

/// Sets one parameter of the mixer on request, and hands it back to the snapshots.
class AudioMixerFXController : public Component {
 public:
  static void Describe(Type<AudioMixerFXController>& type);

  void SetExposedParamFloat();
  void ClearExposedParam();

  std::string exposedParameterName;
  float paramTargetValue = 0;

 private:
  void LogMissingParameter() const;
};

/// Takes the mixer to a snapshot when the player enters.
class AudioSnapshotTrigger : public Component {
 public:
  static void Describe(Type<AudioSnapshotTrigger>& type);
  void OnTriggerEnter(Collider& other) override;

  std::string enterSnapshot;
  float enterSnapshotTimeToReachSec = 0.5f;
};

/// Keeps its object's ReverbZone enabled while the player is inside.
class ReverbZoneTrigger : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace sorvane
