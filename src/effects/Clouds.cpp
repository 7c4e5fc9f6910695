/*
 * Keeps two cloud sprites moving as an endless band. When the leader passes the despawn position
 * it is destroyed, its follower takes the lead, and a new cloud is spawned one width behind. A
 * separate limiter thins out the particle layers of the sky.
 */
#include "effects/Clouds.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "scenes/SceneHandler.h"
#include "utility/Tags.h"

namespace sorvane {
namespace {

constexpr float _fCloudsSpeed = 0.3f;

}  // namespace

void CloudReflectionSpawner::Describe(Type<CloudReflectionSpawner>& type) {
  type.Base<SceneHandlerEventObserver>();
  type.Field("templatesSettings", &CloudReflectionSpawner::templatesSettings);
}

void CloudReflectionSpawner::OnEngineSceneLoaded0(SceneBindings&) {
  for (const auto& old : {cloudsReflection, secondCloudsReflection}) {
    if (old) old->object.Destroy();
  }
  cloudsReflection = Spawn(Position());
  fCloudsWidth = cloudsReflection->Get<SpriteRenderer>()->Bounds().width;
  // The point where a centred cloud's left edge meets the mask's right edge. With the spawner at
  // 0, a cloud 10 wide and a mask 4 wide, this is 7: the cloud then covers 2 to 12 and the mask
  // ends at 2.
  fDespawnPosition = Position().x + (fCloudsWidth + Get<SpriteMask>()->area.width) / 2;
  // The first cloud was spawned before this value was known, so it is set again here.
  cloudsReflection->FDespawnPosition = fDespawnPosition;
  secondCloudsReflection = SpawnBehind(*cloudsReflection);
}

void CloudReflectionSpawner::OnUpdate() {
  if (!cloudsReflection || cloudsReflection->Position().x < fDespawnPosition) return;
  cloudsReflection->object.Destroy();
  // The new cloud is placed behind the old follower before std::exchange stores it and hands that
  // follower over as leader.
  cloudsReflection = std::exchange(secondCloudsReflection, SpawnBehind(*secondCloudsReflection));
}

Ref<Clouds> CloudReflectionSpawner::Spawn(Vec2 position) {
  const auto templates = templatesSettings->GetValues(SceneHandler::Instance()->CurrentTimeOfDay()).AllAssigned();
  const auto clouds = Instantiate(templates.at(0), {.parent = &object, .position = position})->Get<Clouds>();
  clouds->FSpeed = _fCloudsSpeed;
  clouds->FDespawnPosition = fDespawnPosition;
  clouds->Get<SpriteRenderer>()->color.a = alpha;
  return clouds;
}

void CloudReflectionSpawner::SetAlpha(float newAlpha) {
  alpha = newAlpha;
  for (const auto& sprite : object.GetAllInChildren<SpriteRenderer>()) sprite->color.a = alpha;
}

void CloudLayerLimiter::OnCreated() {
  SceneHandler::OnEngineSceneLoaded.Subscribe(this, [](SceneBindings&) { Limit(); });
}

void CloudLayerLimiter::Limit() {
  Log::Info("<color=yellow>CLOUDS</color>");
  const auto clouds = FindObject("Clouds");
  if (!clouds) return;
  int kept = 0;
  for (const auto& layer : clouds->GetAllInChildren<ParticleSystem>(Search::IncludeInactive)) {
    // The counter moves only for tagged layers, so the first of them stays and later ones go.
    if (layer->object.HasTag(Tags::FastestParallax) && kept++ > 0) layer->object.Destroy();
  }
}

}  // namespace sorvane
