#include "audio/AtmoManager.h"

#include "audio/ManagedAudioSource.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "utility/Tags.h"

namespace sorvane {
namespace {

constexpr float kFadeDuration = 1.5f;

}  // namespace

void Atmo::OnCreated() {
  asAtmo = Get<ManagedAudioSource>();
  if (!asAtmo) asAtmo = object.Add<ManagedAudioSource>();
  atmoManager = Find<AtmoManager>();
  fOriginalVolume = Get<AudioSource>()->volume;
}

void Atmo::FadeInAtmo() { FadeTo(fOriginalVolume); }

void Atmo::FadeOutAtmo() { FadeTo(0); }

void Atmo::FadeTo(float volume) {
  // A zone that was never active has nothing to fade.
  if (asAtmo) asAtmo->FadeVolume(asAtmo->NominalVolume(), volume, kFadeDuration, false);
}

void Atmo::MuteAtmo() { asAtmo->SetVolume(0); }

void Atmo::OnTriggerEnter(Collider& other) {
  if (other.object.HasTag(Tags::Player)) atmoManager->RegulateAtmos(this);
}

void AtmoManager::RegulateAtmos(Ref<Atmo> atmo) {
  regulated_ = atmo;
  for (const auto& zone : arAtmoZoneObjects) {
    if (zone && &zone->object != &atmo->object && &zone->object != &object) zone->FadeOutAtmo();
  }
  atmo->FadeInAtmo();
}

void AtmoManager::OnStorySceneLoaded0(ISceneDirector&) {
  CollectZones();
  // The player is found in the zone where a place begins before the switch is over, and the switch freezes the fade
  // that this began. Without a new one, that zone would be all but silent until he walked into another.
  if (regulated_ && std::ranges::find(arAtmoZoneObjects, regulated_) != arAtmoZoneObjects.end()) {
    regulated_->FadeInAtmo();
  }
}

void AtmoManager::TurnOffAllAtmos() {
  for (const auto& zone : arAtmoZoneObjects) {
    if (zone) zone->FadeOutAtmo();
  }
}

void AtmoManager::FindNamedZones(const Object& parent) {
  for (Object* child : parent.Children()) {
    if (child->Name() == "atmo-zone_inside_night") atmo__zone_inside_night = child;
    if (child->Name() == "atmo-zone_outside_night") atmo__zone_outside_night = child;
    if (child->Name() == "atmo-zone_inside_rain") atmo__zone_inside_rain = child;
    FindNamedZones(*child);
  }
}

}  // namespace sorvane
