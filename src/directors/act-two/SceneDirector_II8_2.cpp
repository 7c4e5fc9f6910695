// The church on the morning after a bomb that nobody stopped.
#include "dialogs/VoiceoverSchedule.h"
#include "directors/Staging.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "input/InputDeviceFeatures.h"
#include "platform/Achievements.h"
#include "scenes/LevelSectionManager.h"
#include "scenes/SceneEventDispatcher.h"

namespace sorvane {
namespace {

// Runs the scene through routines that the constructor binds to event names. InitializeScene
// places the cast, SceneIntro brings in the train, and later events lead through Gary, the fight,
// and the talks with Moore and Yeung in either order. When both talks are done, FinishTask
// dispatches the closing event, which plays the voiceover and calls the outgoing train.
class SceneDirector_II8_2 : public SceneDirectorCommons {
  using Self = SceneDirector_II8_2;

 public:
  SceneDirector_II8_2()
      : SceneDirectorCommons({.id = StorySceneId::II8_2,
                              .engineScene = "II-8_Church",
                              .name = "scenes.II8_2.name",
                              .place = "scenes.II8.place",
                              .date = "scenes.II8_2.date",
                              .timeOfDay = TimeOfDay::Dawn}) {
    SceneEvent("II-8_Church", &Self::SceneIntro);
    InstantEvent("started-holloway-dialog", [this] { audio->FadeTo(Channel::Music1, 0.3f, 5); });
    SceneEvent("talked-to-holloway", &Self::TalkedToHolloway);
    InstantEvent("started-gary-opening-dialog", [this] { audio->FadeTo(Channel::Music1, 0.3f, 5); });
    SceneEvent("talked-to-gary", &Self::TalkedToGary);
    SceneEvent("gary-grab-moore", &Self::GaryGrabMoore);
    SceneEvent("dize-grab-gary", &Self::DizeGrabGary);
    SceneEvent("kumar-grab-gary", &Self::KumarGrabGary);
    SceneEvent("fight-over", &Self::FightOver);
    SceneEvent("church-cutscene", &Self::MineCutscene);
    SceneEvent("talked-to-moore", &Self::TalkedToMoore);
    SceneEvent("talked-to-yeung", &Self::TalkedToYeung);
    SceneEvent("ready-to-end-scene", &Self::ReadyToEndScene);
    InstantEvent("spawn-train", [this] { SpawnOutgoingTrainOnce(true, bTrainSpawned, "train-to-cdi-hq", 10, 15); });
    SceneEvent("train-to-cdi-hq", [this] { return RideTo(StorySceneId::III2_2, 2); });

    // Each gate answers 1 or 2 to pick a branch. The numbering is not uniform: liberators-status-2
    // gives 2 when its condition holds, while the other three give 1.
    Gate("talked-to-moore", [this] { return bTalkedToMoore ? 1 : 2; });
    Gate("liberators-status", [this] { return gameState->bArrestedDyson ? 1 : 2; });
    Gate("liberators-status-2", [this] { return gameState->bSolvedLiberators ? 2 : 1; });
    Gate("check-gary-score", [this] { return GaryKeepsHisTemper() ? 1 : 2; });
  }

  static void Describe(Type<Self>& type) {
    type.Base<SceneDirectorCommons>();
    type.Field("bTalkedToMoore", &Self::bTalkedToMoore);
    type.Field("bTalkedToYeung", &Self::bTalkedToYeung);
    type.Field("bTrainSpawned", &Self::bTrainSpawned);
  }

 private:
  // Dyson's arrest is enough by itself. Without it, Gary must not have been betrayed and the score
  // must exceed 2, so 2 fails and 3 passes. The check-gary-score gate and the closing voiceover
  // share this test.
  bool GaryKeepsHisTemper() const {
    return gameState->bArrestedDyson || (!gameState->bBetrayedGary && gameState->investigationScore > 2);
  }

  Ref<NpcController> Placed(Ref<NpcController> npc, int target) const {
    TeleportToTarget(npc, target);
    return npc;
  }

  void InitializeScene() override {
    SetHeartRate(91);
    npcGary = Placed(Cast::Gary(), 2);
    npcGary->SetNextDialog(Dialog::II_8_2_Gary_arrival);
    npcGary->LookToTheLeft();
    npcMoore = Placed(Cast::Moore(), 3);
    npcMoore->SetNextDialog(Dialog::II_8_2_Moore_Interrogation);
    npcMoore->LookToTheLeft();
    TeleportToTarget(Cast::TempleGuard(), 7);
    npcYeung = Placed(Cast::Yeung(), 1);
    npcYeung->SetNextDialog(Dialog::II_8_2_Yeung);
    npcCDIAgent2 = Placed(Cast::CDIAgent2(), 5);
    npcCDIAgent2->LookToTheLeft();
    npcCDIAgent2->Get<Collider>()->SetEnabled(false);
    npcKumar = Placed(Cast::Kumar(), 4);
    npcKumar->Get<Collider>()->SetEnabled(false);
    // The cast below belongs to the arrest. Without it these references stay null, so their use
    // has to depend on the same flag. CDIAgent2, placed above, is there in both cases.
    if (!gameState->bArrestedDyson) return;

    npcHolloway = Placed(Cast::Holloway(), 11);
    npcHolloway->SetNextDialog(Dialog::II_8_2_Holloway);
    npcHolloway->LookToTheRight();
    npcCDIAgent1 = Placed(Cast::CDIAgent1(), 12);
    npcCDIAgent1->LookToTheLeft();
    npcRiotGearAgent1 = Placed(Cast::CDIAgentRG1(), 13);
    npcRiotGearAgent1->LookToTheLeft();
    npcRiotGearAgent2 = Placed(Cast::CDIAgentRG2(), 14);
    npcRiotGearAgent2->LookToTheRight();
  }

  // --- Arriving

  Routine SceneIntro() {
    if (gameState->bArrestedDyson) {
      npcDyson = Cast::Dyson();
      co_await PutAboardParkedTrain(npcDyson, NpcTarget(9));
    }
    levelSectionManager->SetSpecificSingleSectionActive(2);
    // The arrival is awaited only further down, after the camera pan and the music have been
    // started, so neither has to wait for the train to stop.
    const auto train = SpawnIncomingTrain(8, 0, 12, true);
    SetAtmoZone("atmo-zone_outside");
    co_await NextFrame();
    StartRoutine(ArrivalPan(11.5f, 10));
    audio->PlayWithIntro(Channel::Music1, Mx().ac_mx_developments_calm_start, Mx().ac_mx_developments_calm_loop);
    co_await train;

    if (gameState->bArrestedDyson) {
      npcDyson->object.SetParent(nullptr);
      co_await npcDyson->WalkDownFrontStairs(10);
      npcDyson->Sprite()->sortingLayer = "MG/middle";
      npcDyson->lockRenderLayer = false;
      npcDyson->LookToTheLeft();
      // Holloway's dialog opens by itself, and the objective to talk to Gary waits until
      // TalkedToHolloway. Without the arrest there is no Holloway, so the other branch sets that
      // objective at once.
      npcHolloway->LoadAndStartDialog();
    } else {
      objectiveManager->SetLocalizedObjective("objective.talk-to-gary");
    }
    co_await player->WaitForMovement();
    player->LookToTheLeft();
  }

  Routine TalkedToHolloway() {
    npcHolloway->SetNextDialog(Dialog::II_8_2_Holloway_final);
    audio->FadeTo(Channel::Music1, 0.6f, 5);
    if (gameState->bArrestedDyson) objectiveManager->SetLocalizedObjective("objective.talk-to-gary");
    co_await npcHolloway->WalkTo(15);
    npcHolloway->LookToTheLeft();
    achievements->CheckMastermind();
  }

  Routine TalkedToGary() {
    npcGary->SetNextDialog(Dialog::II_8_2_Gary_final);
    npcGary->WalkTo(6);
    co_await NextFrame();
    objectiveManager->ObjectiveCompleted("objective.talk-to-gary");
    objectiveManager->AddObjective("objective.talk-to-perp", false);
    objectiveManager->AddObjective("objective.investigate-church", false);
    objectiveManager->ShowDefaultObjectivesAddedMessage();
    audio->FadeOutAndStop(Channel::Music1, 1);
    // Apart from CDIAgent2, this group exists only after the arrest, so the return keeps null
    // references out of the loop. SceneIntro sets npcDyson; InitializeScene sets the others.
    if (!gameState->bArrestedDyson) co_return;
    for (const auto& gone : {npcHolloway, npcCDIAgent1, npcCDIAgent2, npcRiotGearAgent1, npcRiotGearAgent2, npcDyson}) {
      TeleportToTarget(gone, 16);
    }
  }

  // --- The fight

  static void HoldDepth(const Ref<NpcController>& npc, int order) {
    // The fighters get fixed orders ten apart: the player -1000, Gary -990, Moore -980 and Kumar
    // -970. No two share a value, and FightOver releases the locks.
    npc->lockRenderLayer = true;
    npc->Sprite()->sortingOrder = order;
  }

  // Gary has to arrive before either of them joins the fight. His FightJoin is not awaited, so it
  // runs alongside Moore's, and Moore's decides when the routine goes on.
  Routine GaryGrabMoore() {
    CloseInOn(2, 2);
    co_await npcGary->RunTo(17);
    co_await NextFrame();
    HoldDepth(npcGary, -990);
    HoldDepth(npcMoore, -980);
    npcGary->FightJoin();
    co_await npcMoore->FightJoin();
    co_await NextFrame();
  }

  Routine DizeGrabGary() {
    co_await player->RunTo(18);
    co_await NextFrame();
    player->LookToTheLeft();
    player->LockSpriteAt("MG/middle", -1000);
    co_await player->FightJoin();
    // Starts once the player has joined, and goes on until FightOver stops it.
    Find<InputDeviceFeatures>()->StartVibrating(0.3f);
  }

  Routine KumarGrabGary() {
    co_await npcKumar->RunTo(19);
    co_await NextFrame();
    HoldDepth(npcKumar, -970);
    co_await npcKumar->FightJoin();
  }

  Routine FightOver() {
    ZoomAndFollowPlayer(ZoomLevel::Normal, 2);
    npcGary->FightLeave();
    npcKumar->FightLeave();
    player->FightLeave();
    Find<InputDeviceFeatures>()->StopVibrating();
    // All four leave together, but only Moore's exit is waited for. The render locks are held
    // until it ends, so the fixed drawing order lasts through it.
    co_await npcMoore->FightLeave();
    npcGary->lockRenderLayer = npcKumar->lockRenderLayer = npcMoore->lockRenderLayer = player->lockRenderLayer = false;
    co_await Seconds(1);
    // Separate routines let the three walk at the same time. Kumar goes back to 4, where
    // InitializeScene put him.
    StartRoutine(StepAway(npcGary, 6));
    StartRoutine(StepAway(player, 20));
    StartRoutine(StepAway(npcKumar, 4));
  }

  // Takes the reference by value, so the coroutine keeps its own copy while it is suspended in the
  // walk.
  static Routine StepAway(Ref<CharacterController> character, int target) {
    co_await character->WalkTo(target);
    character->LookToTheRight();
  }

  // --- The nave, and leaving

  /// The drawn view of what the mining charge has left.
  Routine MineCutscene() {
    SetHeartRate(104);
    AddCutsceneMarker();
    // The walk is not awaited; the picture follows after three seconds, wherever the player has
    // got to by then.
    player->WalkTo(8);
    co_await Seconds(3);
    co_await PictureCutscene("church", {}, [this] { camera->FollowPlayer(); });
    RemoveCutsceneMarker();
  }

  Routine TalkedToMoore() {
    npcMoore->SetNextDialog(Dialog::II_8_2_Moore_final);
    npcGary->WalkTo(2);
    // Set before FinishTask, which counts this talk by its flag. The talked-to-moore gate also
    // answers 1 from here on.
    bTalkedToMoore = true;
    co_await NextFrame();
    FinishTask("objective.talk-to-perp");
  }

  Routine TalkedToYeung() {
    SetHeartRate(96);
    npcYeung->SetNextDialog(Dialog::II_8_2_Yeung_final);
    bTalkedToYeung = true;
    co_await NextFrame();
    FinishTask("objective.investigate-church");
  }

  // The first talk completes its own objective; the second dispatches the closing event instead.
  // If Moore comes first, the flags are true and false and objective.talk-to-perp is completed;
  // Yeung's talk then finds both true and takes the early return.
  void FinishTask(const std::string& objective) {
    if (bTalkedToMoore && bTalkedToYeung) {
      DispatchSceneEvent("ready-to-end-scene");
      return;
    }
    objectiveManager->ObjectiveCompleted(objective);
    objectiveManager->ShowDefaultObjectivesAddedMessage();
  }

  Routine ReadyToEndScene() {
    // Without both flags the objective and the music stay as they are, but the voiceover and the
    // train still follow.
    if (bTalkedToMoore && bTalkedToYeung) {
      objectiveManager->SetLocalizedObjective("objective.enter-train");
      audio->PlayWithIntro(Channel::Music1, Mx().ac_mx_lowerprecinct_intro, Mx().ac_mx_lowerprecinct_loop, 0.7f);
    }
    if (GaryKeepsHisTemper()) {
      co_await audio->PlayVoiceover(Vo().ii8_2_end_scene);
    } else {
      co_await audio->PlayVoiceoverSchedule(
          VoiceoverSchedule().AddClip(Vo().ii8_2_end_scene).AddClip(Vo().ii8_2_gary_freak_out));
    }
    // Sent after the voiceover has been awaited, so the train is not spawned while it plays.
    DispatchSceneEvent("spawn-train");
    co_await NextFrame();
  }

  Ref<NpcController> npcYeung, npcGary, npcMoore, npcKumar, npcCDIAgent2;
  /// Only when Dyson was arrested.
  Ref<NpcController> npcDyson, npcHolloway, npcCDIAgent1, npcRiotGearAgent1, npcRiotGearAgent2;
  bool bTalkedToMoore = false;
  bool bTalkedToYeung = false;
  bool bTrainSpawned = false;
};

}  // namespace

// The class has internal linkage, so this function is how code outside gets it registered.
void AddSceneDirector_II8_2(TypeRegistry& types) { types.Add<SceneDirector_II8_2>(); }

}  // namespace sorvane
