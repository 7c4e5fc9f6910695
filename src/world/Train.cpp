/*
 * Drives a train through a visit to its station. EnterStation places it to the right, brakes it to
 * the stop and opens the doors; LeaveStation closes them, speeds it up to the left and resets it.
 * The routines only set fSpeed, and OnUpdate does the moving. An enterable train waits for the
 * station's trigger to start EnterTrain, while any other leaves after a delay. Cutscene markers
 * are added and removed in pairs across these routines.
 */
#include "world/Train.h"

#include "characters/Extra.h"
#include "characters/ExtraSpawner.h"
#include "characters/NpcController.h"
#include "characters/PlayerController.h"
#include "engine/audio/AudioClip.h"
#include "input/InputScopes.h"
#include "scenes/SceneEventDispatcher.h"
#include "utility/Utils.h"
#include "world/Trainstation.h"

namespace sorvane {
namespace {

/// From the station to where the train stops; from there to where it appears and where it is gone.
constexpr Vec2 kStopOffset{-1.12f, 0.625f};
constexpr float kApproachDistance = 105;
constexpr float kDepartureDistance = 149;

constexpr float kFullSpeed = 20;
constexpr float kCrawlSpeed = 1.25f;
// Slowing from 20 to 1.25 takes 18.75 / 2 = 9.4 seconds and covers about 99.6 of the 105 units of
// approach. The remaining 5.4 pass at a crawl in some 4.3 seconds. A lower deceleration or a
// shorter approach would have the train reach the stop while still fast and halt with a jerk.
constexpr float kDeceleration = 2;
constexpr float kSecondsUntilBrakeSmoke = 6;
/// What a departing train gains in every frame, for each second since it set off.
constexpr float kAccelerationGrowth = 0.25f;

constexpr float kDoorGap = 1.6f;
constexpr float kDoorSpeed = 0.75f;

constexpr Vec2 kPlayersPlace{1, -0.85f};
constexpr float kStepHeight = 0.15f;
constexpr float kPassengerHeight = -0.75f;
constexpr float kPassengerSpread = 11.5f;
constexpr char kInsideLayer[] = "MG/veryback";
constexpr int kPlayerOrder = -1, kPassengerOrder = -2;

/// Everyone but the children rides the train.
std::vector<std::string_view> PassengerTemplates() {
  // Relies on the order of the posh templates: the children must come after the first six, and
  // there must be at least six.
  constexpr std::size_t kPoshWithoutChildren = 6;
  const auto shabby = ExtraTemplates(ExtraType::Shabby);
  std::vector<std::string_view> templates(shabby.begin(), shabby.end());
  std::ranges::copy(ExtraTemplates(ExtraType::Posh).first(kPoshWithoutChildren), std::back_inserter(templates));
  return templates;
}

// Holds the cloud by reference across the wait, so the object must outlive those ten seconds.
Routine ClearLater(Object& cloud) {
  co_await Seconds(10);
  cloud.SetActive(false);
}

}  // namespace

void Train::Describe(Type<Train>& type) {
  type.Field("goTrainDoorsLeft", &Train::goTrainDoorsLeft);
  type.Field("goTrainDoorsRight", &Train::goTrainDoorsRight);
  type.Field("acTrainEnters", &Train::acTrainEnters);
  type.Field("acTrainDoorsOpen", &Train::acTrainDoorsOpen);
  type.Field("acTrainLeaves", &Train::acTrainLeaves);
  type.Field("acTrainDoorsClose", &Train::acTrainDoorsClose);
}

void Train::OnInstanceCreated() {
  trainstation = Find<Trainstation>();
  // Without a station there is nothing to stop at, and the lines below would dereference null.
  if (!trainstation) return object.Destroy();
  trainstation->train = this;
  initialPosition = Position();
  v3TrainStation = trainstation->Position() + kStopOffset;
  WarnIfSourceIsUnmanaged(object);

  // Where a leaf stands now counts as closed, so the scene must be saved with all doors shut.
  const auto addLeaf = [this](const Ref<Object>& leaf, float direction) {
    leaves.push_back({leaf, leaf->LocalPosition().x, direction});
  };
  addLeaf(goTrainDoorsLeft, -1);
  addLeaf(goTrainDoorsRight, 1);
  addLeaf(trainstation->stationDoorsLeft, -1);
  addLeaf(trainstation->stationDoorsRight, 1);
}

void Train::OnStarted() {
  // A train called before its first start must not be reset, which would take it back and switch
  // it off during its arrival.
  if (!wasCalled) ResetTrain();
  SpawnPassengers();
}

void Train::OnUpdate() {
  if (fSpeed != 0) object.Translate({-fSpeed * Time::Delta(), 0});
}

void Train::ResetTrain() {
  SetPosition(initialPosition);
  object.SetActive(false);
}

void Train::SpawnPassengers() {
  // Two zeros mean unspecified and give 5 to 19 passengers. For an empty train, set 0 and 1, since
  // the maximum is exclusive.
  const bool unspecified = iMinPassengerAmount == 0 && iMaxPassengerAmount == 0;
  const int count = unspecified ? Random::Range(5, 20) : Random::Range(iMinPassengerAmount, iMaxPassengerAmount);
  const auto templates = PassengerTemplates();
  for (int i = 0; i < count; ++i) {
    // Made outside the train, which is usually switched off by now, so that its creation cannot undo the flip later.
    const auto passenger = Instantiate(Utils::OneAtRandom(templates));
    passenger->Get<Extra>()->lockRenderLayer = true;
    const auto sprite = passenger->Get<SpriteRenderer>();
    sprite->sortingLayer = kInsideLayer;
    sprite->sortingOrder = kPassengerOrder;
    sprite->flipX = Random::Value() >= 0.5f;
    passenger->SetParent(&object);
    passenger->SetLocalPosition({Random::Range(-kPassengerSpread, kPassengerSpread), kPassengerHeight});
  }
}

// --- Arriving

AwaitableRoutine Train::StartEnteringStation(bool bPlayerIsInside) {
  // Set before the routine starts, because OnStarted may run afterwards and checks it.
  wasCalled = true;
  return AwaitableRoutine::Start(this, EnterStation(bPlayerIsInside));
}

Routine Train::EnterStation(bool bPlayerIsInside) {
  // Whatever an earlier visit was cut short in, this one begins like the first.
  trainstation->SetUsable(false);
  // A slide still under way has to stop first, or it would go on moving the doors after they are
  // set shut.
  doorRoutine.Stop();
  SetDoorGap(0);
  fSpeed = kFullSpeed;
  SetPosition(v3TrainStation + Vec2(kApproachDistance, 0));

  DispatchSceneEvent("train-station-announcement");
  if (bPlayerIsInside) StartRoutine(PutPlayerInTrain());
  co_await NextFrame();
  PlayOnOwnSource(*this, acTrainEnters);
  co_await Brake();
  co_await Seconds(1);
  SlideDoors(kDoorGap, acTrainDoorsOpen);
  co_await Seconds(2);

  if (bEnterable) {
    trainstation->SetUsable(true);
  } else {
    // Runs beside this routine, so the handle given to the caller does not wait for the departure.
    StartRoutine(LeaveAfterAWhile());
  }
  if (bPlayerIsInside) co_await MakePlayerLeaveTrain();
}

Routine Train::Brake() {
  const float smokeTime = Time::Now() + kSecondsUntilBrakeSmoke;
  // Ends on position, not on speed: the crawl keeps the train moving until it gets there.
  for (bool smoking = false; Position().x > v3TrainStation.x; co_await NextFrame()) {
    if (Time::Now() > smokeTime && !std::exchange(smoking, true)) ShowSmoke("Train_Inc_Smoke");
    fSpeed = MoveTowards(fSpeed, kCrawlSpeed, kDeceleration * Time::Delta());
  }
  fSpeed = 0;
  // Takes back what the last frame overshot.
  SetPosition(v3TrainStation);
}

Routine Train::PutPlayerInTrain() {
  co_await NextFrame();
  const auto player = Find<PlayerController>();
  bPlayerOnBoard = true;
  player->SetMovementSpeed(0);
  player->SetSolid(false);
  player->object.SetParent(&object);
  player->SetPosition(Position() + kPlayersPlace);
  player->Stop();
  player->LockSpriteAt(kInsideLayer, kPlayerOrder);
  InputScopes::AddCutsceneMarker();
}

Routine Train::MakePlayerLeaveTrain() {
  const auto player = Find<PlayerController>();
  bPlayerOnBoard = false;
  player->object.SetParent(nullptr);
  // The player steps down while still in the train's layer, and becomes solid and changes layer
  // only afterwards.
  co_await player->WalkDownFrontStairs(player->Position() - Vec2(0, kStepHeight));
  InputScopes::RemoveCutsceneMarker();
  player->SetSolid(true);
  player->lockRenderLayer = false;
  player->Sprite()->sortingLayer = "MG/middle";
}

// --- Leaving

Routine Train::EnterTrain() {
  const auto player = Find<PlayerController>();
  InputScopes::AddCutsceneMarker();
  // Keeps a second press from starting a second boarding.
  trainstation->SetUsable(false);
  co_await NextFrame();
  player->Stop();
  co_await NextFrame();
  // Kinematic from here on, or the walls that the train passes would sweep the player off it.
  player->PlayerRigid->isKinematic = true;
  co_await player->WalkUpFrontStairs(player->Position() + Vec2(0, kStepHeight));
  player->LockSpriteAt(kInsideLayer, kPlayerOrder);
  player->Stop();
  player->object.SetParent(&object);
  object.FindChild("Train Borders")->SetActive(true);
  // Hands on the marker added above: with true, LeaveStation removes it once the doors have
  // closed.
  StartLeavingStation(true);
}

Routine Train::LeaveAfterAWhile() {
  co_await Seconds(fSecondsInStation);
  StartLeavingStation(false);
}

void Train::StartLeavingStation(bool leaveCutscene) { StartRoutine(LeaveStation(leaveCutscene)); }

Routine Train::LeaveStation(bool leaveCutscene) {
  SlideDoors(0, acTrainDoorsClose);
  // Long enough for the doors, which need 1.6 / 0.75 = 2.1 seconds to close.
  co_await Seconds(3);
  PlayOnOwnSource(*this, acTrainLeaves);
  fSpeed = 0;
  if (leaveCutscene) InputScopes::RemoveCutsceneMarker();
  if (bEndDemo) DispatchSceneEvent("end-demo");
  if (bEnterable) DispatchSceneEvent(strSceneTransitionID);

  ShowSmoke("Train_Out_Smoke");
  for (const float start = Time::Now(); Position().x > v3TrainStation.x - kDepartureDistance; co_await NextFrame()) {
    // The gain itself grows: one second after setting off a frame adds 0.25 to the speed, after
    // two seconds 0.5. At a time scale of 0 nothing is added.
    fSpeed += (Time::Now() - start) * kAccelerationGrowth * Time::Scale();
  }
  // Comes before the reset, while the train that carries them is still switched on.
  for (const auto& npc : object.GetAllInChildren<NpcController>()) npc->MoveToBackstage();
  ResetTrain();
}

// --- Doors and smoke

void Train::SlideDoors(float gap, const Asset<AudioClip>& sound) {
  PlayOnOwnSource(*this, sound);
  // Two slides at once would pull doorGap towards different targets.
  doorRoutine.Stop();
  doorRoutine = StartRoutine(MoveDoorsTo(gap));
}

Routine Train::MoveDoorsTo(float gap) {
  // The comparison is exact, so MoveTowards has to land on the target and not pass it.
  for (; doorGap != gap; co_await NextFrame()) SetDoorGap(MoveTowards(doorGap, gap, kDoorSpeed * Time::Delta()));
}

// Counts from closedX and not from the present place, so repeated slides add up no error. A left
// leaf closed at 0 stands at -1.6 when the gap is 1.6.
void Train::SetDoorGap(float gap) {
  doorGap = gap;
  for (const Leaf& leaf : leaves) {
    leaf.object->SetLocalPosition({leaf.closedX + leaf.direction * gap, leaf.object->LocalPosition().y});
  }
}

void Train::ShowSmoke(std::string_view name) {
  const auto smoke = trainstation->object.FindChild(name);
  for (Object* cloud : smoke->Children()) cloud->SetActive(true);
  // The station's business, because the train is gone before the smoke has cleared.
  trainstation->StartRoutine(ClearLater(smoke->Child(0)));
}

}  // namespace sorvane
