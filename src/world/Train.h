// The train of a station. It rolls in from the right, opens its doors, and leaves to the left: with the player on
// board if it is enterable, else by itself after a while.
#pragma once

#include "utility/AwaitableRoutine.h"
#include "utility/Singletons.h"

namespace engine {
struct AudioClip;
}

namespace sorvane {

class Trainstation;

class Train : public SceneSingleton<Train> {
 public:
  static void Describe(Type<Train>& type);

  /// The handle finishes when the doors are open and a player who rode in has stepped out.
  AwaitableRoutine StartEnteringStation(bool bPlayerIsInside);
  /// With `leaveCutscene`, the player gets control back as the train begins to move.
  void StartLeavingStation(bool leaveCutscene);
  /// Puts it back where it was made and switches it off.
  void ResetTrain();
  /// The player boards, and the train leaves.
  Routine EnterTrain();

  bool bEnterable = false;
  /// How long one that is not enterable waits.
  float fSecondsInStation = 10;
  /// Read once, when the train first starts. The maximum is exclusive.
  int iMinPassengerAmount = 0, iMaxPassengerAmount = 0;
  /// The scene event that an enterable train fires as it leaves.
  std::string strSceneTransitionID;
  bool bEndDemo = false;
  bool bPlayerOnBoard = false;

 private:
  /// One of the four sliding doors, two on the train and two on the platform.
  struct Leaf {
    Ref<Object> object;
    float closedX = 0;
    float direction = 0;
  };

  void OnInstanceCreated() override;
  void OnStarted() override;
  void OnUpdate() override;

  void SpawnPassengers();
  Routine EnterStation(bool bPlayerIsInside);
  Routine Brake();
  Routine LeaveAfterAWhile();
  Routine LeaveStation(bool leaveCutscene);
  void SlideDoors(float gap, const Asset<AudioClip>& sound);
  Routine MoveDoorsTo(float gap);
  void SetDoorGap(float gap);
  void ShowSmoke(std::string_view name);
  Routine PutPlayerInTrain();
  Routine MakePlayerLeaveTrain();

  Ref<Object> goTrainDoorsLeft, goTrainDoorsRight;
  Asset<AudioClip> acTrainEnters, acTrainDoorsOpen, acTrainLeaves, acTrainDoorsClose;

  Ref<Trainstation> trainstation;
  std::vector<Leaf> leaves;
  RoutineHandle doorRoutine;
  float doorGap = 0;
  Vec2 initialPosition{0, 0};
  Vec2 v3TrainStation{0, 0};
  /// Leftwards.
  float fSpeed = 0;
  bool wasCalled = false;
};

}  // namespace sorvane
