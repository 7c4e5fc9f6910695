// The layer under every story director: the scene events that any dialogue or trigger may fire in any scene.
// SceneDirectorCommons.cpp has the staging events, CommonTutorialEvents.cpp those of tutorials and the communicator.
#pragma once

#include "scenes/SceneDirectorBase.h"

namespace sorvane {

enum class ZoomLevel;

class SceneDirectorCommons : public SceneDirectorBase {
 public:
  static void Describe(Type<SceneDirectorCommons>& type);

  void Unload() override;

 protected:
  explicit SceneDirectorCommons(SceneFacts sceneFacts);

  /// Puts the player, solid and subject to gravity, at the scene's starting point.
  void OpeningCutscene(Vec2 v3StorySceneSpawnPosition, int iStartingSection);
  /// The usual end of a scene, once the train has left with the player: no objectives, a wait, and a fading switch.
  Routine RideTo(StorySceneId next, float delay);
  /// How a scene calls the train it ends with: the first time that the scene allows it, and only then, which
  /// `trainSpawned` remembers. Whether it came now.
  bool SpawnOutgoingTrainOnce(bool allowed, bool& trainSpawned, std::string sceneTransitionId, int minPassengers,
                              int maxPassengers);
  /// Lasts until the player has control: no scope above Player, so no communicator, dialogue or cutscene open.
  static Until UntilPlayerIsFree();
  /// A call that comes at a moment of its own rings only then. The handle ends with the call.
  AwaitableRoutine PhoneWhenPlayerIsFree(Ref<NpcController> caller, bool incomingCall);
  static void SetSway(float radius, float duration);
  static void ResetSway();

  /// A step that lasts as long as one action.
  static Routine Await(AwaitableRoutine action);
  /// A step that does something at once and then takes one frame, as most do.
  static Routine InOneFrame(std::function<void()> deed);
  /// Declares such a step: `InstantEvent("told-cat", [this] { bToldCat = true; })`.
  void InstantEvent(std::string_view id, std::function<void()> deed);

  bool bWaitingForCellTutorial = false;
  bool bAlreadyShowedCluesTutorial = false;

 private:
  void DeclareCameraEvents();
  void DeclarePlayerEvents();
  void DeclareSceneEvents();
  void DeclareTutorialEvents();

  static Routine WaitThenPhone(Ref<NpcController> caller, bool incomingCall);

  Routine DizeShoot();
  Routine DizeTurnAround();
  Routine ShowBadge();
  Routine ElevatorRide();
  Routine TendHorace(bool feed);
  static void SetUpApartmentDoors();
  Routine PauseSceneMusic();
  Routine FadeToWhite();
  Routine SetTextBrightness(float brightness);
  Routine ChangeGoodCopValue(int change);
  Routine StartEpilog();
  Routine PostDemoTrailer();

  Routine ShowDialogTutorial(Ref<Object> panel, float delay);
  void QueueCellTutorial(Ref<Object> panel);
  Routine TutorialUICellClues();

  /// The volumes to go back to, kept by the first of overlapping pauses.
  std::map<Channel, float> pausedVolumes;
  int musicPauses = 0;
};

}  // namespace sorvane
