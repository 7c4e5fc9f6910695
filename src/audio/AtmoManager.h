// A place's ambience is split into zones, of which the one that the player entered last is heard.
#pragma once

#include "scenes/SceneHandlerEventObserver.h"

namespace sorvane {

class AtmoManager;
class ManagedAudioSource;

/// A zone: a trigger area with a looping source. It begins silent and never stops playing.
class Atmo : public Component {
 public:
  void FadeInAtmo();
  void FadeOutAtmo();
  void MuteAtmo();

  void OnTriggerEnter(Collider& other) override;

 private:
  void OnCreated() override;
  void OnStarted() override { MuteAtmo(); }
  void FadeTo(float volume);

  Ref<AtmoManager> atmoManager;
  Ref<ManagedAudioSource> asAtmo;
  float fOriginalVolume = 1;
};

/// The parent of a place's zones.
class AtmoManager : public SceneHandlerEventObserver {
 public:
  /// Fades that zone in and the others out.
  void RegulateAtmos(Ref<Atmo> atmo);
  void SetSpecificAtmoZone(Ref<Atmo> atmo) { RegulateAtmos(atmo); }
  void TurnOffAllAtmos();

  /// Those that were active when the story scene was loaded or the time of day last changed.
  std::vector<Ref<Atmo>> arAtmoZoneObjects;
  /// The descendants that directors switch at dawn and in the rain; each may be missing.
  Ref<Object> atmo__zone_inside_night, atmo__zone_outside_night, atmo__zone_inside_rain;

 private:
  void OnEnabled() override { FindNamedZones(object); }
  void OnStorySceneLoaded0(ISceneDirector&) override;
  void OnTimeOfDayChanged0(TimeOfDayChangedArgs) override { CollectZones(); }
  void FindNamedZones(const Object& parent);
  void CollectZones() { arAtmoZoneObjects = object.GetAllInChildren<Atmo>(); }

  /// The zone faded in last.
  Ref<Atmo> regulated_;
};

}  // namespace sorvane
