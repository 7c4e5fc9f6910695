// Three clocks that earn an achievement and then switch themselves off.
#pragma once

#include "utility/Singletons.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace sorvane {

/// Adds up the time that the player sits, over the whole game.
class PlayerPostureTracker : public SceneSingleton<PlayerPostureTracker> {
  void OnInstanceCreated() override;
  void OnUpdate() override;

  bool playerIsSitting = false;
};

/// Adds up the time within earshot of the band, over the whole game.
class PlayerListeningToBandTracker : public Component {
 public:
  static void Describe(Type<PlayerListeningToBandTracker>& type);

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void OnStarted() override;
  void OnUpdate() override;

  Ref<AudioSource> bandMusicAudioSource;
  bool playerIsListening = false;
};

/// Counts the time that the player faces a commercial without leaving its zone.
class CommercialWatchTimeTracker : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void OnUpdate() override;

  bool playerIsWatching = false;
  float uninterruptedWatchTime = 0;
};

}  // namespace sorvane
