/*
 * Keeps scenery moving past the player by recycling it through pools. The spawner builds one pool
 * for each of its three template lists in OnCreated, then starts three repeating routines in
 * OnStarted that draw from them and put each element at the spawner's own position. An activated
 * element carries itself right, frame by frame, and returns to its pool once it reaches its line.
 * The scene manager works apart from this: it readies the player and halts it after a delay.
 */
#include "scenes/Trainsition.h"

#include "characters/PlayerController.h"
#include "effects/Parallaxers.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "utility/AwaitableRoutine.h"

namespace sorvane {
namespace {

constexpr float kBuildingSpeed = 2;
constexpr float kElementSpeed = 10;

}  // namespace

void TrainsitionSceneManager::OnCreated() {
  const auto player = Find<PlayerController>();
  player->Get<SpriteRenderer>()->sortingLayer = "MG/middle";
  player->lockRenderLayer = false;
  player->Get<Collider>()->SetEnabled(true);
  StartRoutine(StartNextSceneWithDelay());
}

Routine TrainsitionSceneManager::StartNextSceneWithDelay() {
  const auto player = Find<PlayerController>();
  co_await Seconds(player->ITrainsitionDuration);
  player->SetMovementSpeed(0);
  player->Stop();
}

void TrainsitionElement::Describe(Type<TrainsitionElement>& type) {
  type.Field("despawnXPosition", &TrainsitionElement::despawnXPosition);
  type.Field("bBuilding", &TrainsitionElement::bBuilding);
}

void TrainsitionElement::Activate() {
  Log::Info("Activating trainsition element");
  object.SetActive(true);
  StartRoutine(Move());
}

void TrainsitionElement::Deactivate() {
  Log::Info("Deactivating trainsition element");
  object.SetActive(false);
}

Routine TrainsitionElement::Move() {
  if (!bBuilding) Get<SpriteRenderer>()->flipX = true;
  // A recycled element still stands beyond its line until the spawner has placed it.
  co_await NextFrame();
  while (Position().x < despawnXPosition) {
    // Scaling by the frame's time keeps the pace independent of the frame rate: over a frame of
    // 0.02 an element moves 0.2 and a building 0.04.
    object.Translate({(bBuilding ? kBuildingSpeed : kElementSpeed) * Time::Delta(), 0});
    co_await NextFrame();
  }
  ReleaseToPool();
}

void TrainsitionSpawner::Describe(Type<TrainsitionSpawner>& type) {
  type.Field("trainsitionElementTemplates", &TrainsitionSpawner::trainsitionElementTemplates);
  type.Field("trackElementTemplates", &TrainsitionSpawner::trackElementTemplates);
  type.Field("buildingTemplates", &TrainsitionSpawner::buildingTemplates);
}

void TrainsitionSpawner::OnCreated() {
  buildingParent = Find<Parallaxers>()->BackgroundVeryVeryBack;
  const auto poolOf = [](const Pool::Templates& templates, int copiesOfEach) {
    // The pool grows with its list: three templates at two copies each ask for 6.
    return Pool::RandomizedObjectPool(templates, copiesOfEach * static_cast<int>(templates.size()));
  };
  // The Spawn methods dereference these pools, so all three must exist before OnStarted sets the
  // routines going.
  trainsitionElements = poolOf(trainsitionElementTemplates, 2);
  trackElements = poolOf(trackElementTemplates, 2);
  buildings = poolOf(buildingTemplates, 4);
}

void TrainsitionSpawner::OnStarted() {
  Log::Info("Start");
  StartRoutineRepeating(*this, [this] { SpawnTrackElement(); }, 0, 0.5f);
  StartRoutineRepeating(*this, [this] { SpawnTrainsitionElement(); }, 1, 4);
  StartRoutineRepeating(*this, [this] { SpawnBuilding(); }, 0, 6);
}

Object& TrainsitionSpawner::Spawn(Pool& pool, std::string_view kind) {
  Object& element = pool.GetInstance()->object;
  Log::Info("Spawning {} {}", kind, element.Name());
  element.SetPosition(Position());
  return element;
}

}  // namespace sorvane
