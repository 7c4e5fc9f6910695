// The night of the church: Catherine's lamp, a call from Saito, and Zora's second visit.
#include "communicator/MessagesPanel.h"
#include "dialogs/VoiceoverPack.h"
#include "directors/QuarterDirector.h"
#include "engine/physics/Collider.h"
#include "platform/Achievements.h"
#include "scenes/LevelSectionManager.h"
#include "scenes/SceneEventDispatcher.h"

namespace sorvane {
namespace {

// Runs one night at home in three parts, each declared by its own method: Catherine, the way up
// with Saito's call, and Zora. InitializeScene places everyone and sets their dialogs, SceneIntro
// brings in the train and the objectives, and from then on named events move things along. Gates
// turn earlier decisions in the game state into branch numbers. The talks also change
// relationWithCat and iStandingWithZora, which the epilogue reads later.
constexpr int kCloseToCat = 8;
// A standing of 3 still takes branch 2 of "standing-with-zora", and 4 takes branch 1.
constexpr int kTrustedByZora = 4;

class SceneDirector_III1 final : public QuarterDirector {
 public:
  static void Describe(Type<SceneDirector_III1>& type) { type.Base<SceneDirectorCommons>(); }

  SceneDirector_III1() : QuarterDirector(StorySceneId::III1, "III1", TimeOfDay::Night) {
    SceneEvent(kQuarter, &SceneDirector_III1::SceneIntro);
    DeclareCatherine();
    DeclareWayUp();
    DeclareZora();
    SceneEvent("sleep", [this] { return SleepUntil(StorySceneId::III1_2); });
  }

 private:
  void InitializeScene() override {
    achievements->CheckBomber();
    SetHeartRate(77);
    npcZora = Cast::Zora();
    TeleportToTarget(npcZora, 0);
    npcZora->Lean();
    npcZora->SetNextDialog(Dialog::III_1_Zora);
    SetUpHousehold(Dialog::I_1_SmartHome_final, Dialog::I_1_Horace);
    npcSaito = Cast::Saito();
    npcSaito->SetNextDialog(Dialog::III_1_Yeung_call);
    npcCatherine = Cast::Catherine();
    TeleportToTarget(npcCatherine, 2);
    // Unless they talked after Zora's earlier visit, Catherine opens with the angry dialog from
    // the second act.
    npcCatherine->SetNextDialog(gameState->bTalkedToCatAfterZora ? Dialog::III_1_Catherine
                                                                 : Dialog::II_5_Catherine_angry);
    AddNews("escalation-on-drovia");
  }

  Routine SceneIntro() {
    if (gameState->bSolvedMooresMotiveCorrectly) achievements->CheckCorionChurch();
    levelSectionManager->SetSpecificSingleSectionActive(kStreetSection);
    // The train's routine is kept and awaited further down, so that the music, the facade and the
    // pan go on while it rolls in. The objectives wait until it has arrived.
    const AwaitableRoutine train = SpawnIncomingTrain(8, 0, 12, true);
    SetAtmoZone("atmo-zone_inside_night");
    co_await NextFrame();

    audio->Play(Channel::Music1, Mx().ac_mx_catherine_cat_electronic, 0.75f);
    FadeOutStationFacade();
    StartRoutine(ArrivalPan(11.5f, 10));
    co_await train;
    objectiveManager->AddObjective("objective.talk-to-cat", false);
    objectiveManager->AddObjective("objective.go-to-sleep", false);
    // One message for both objectives, hence after the second has been added.
    objectiveManager->ShowDefaultObjectivesAddedMessage();
  }

  void LowerMusic() { audio->FadeTo(Channel::Music1, 0.3f, 5); }
  // Goes back to the volume at which SceneIntro started the piece; change both together.
  void RaiseMusic() { audio->FadeTo(Channel::Music1, 0.75f, 5); }

  // --- Catherine

  void DeclareCatherine() {
    InstantEvent("end-intro-music", [this] { LowerMusic(); });
    SceneEvent("hug-cat", &SceneDirector_III1::HugCat);
    SceneEvent("cam-zoom-back-out", &SceneDirector_III1::CamZoomBackOut);
    InstantEvent("visited-cat", [this] { gameState->relationWithCat += 2; });
    SceneEvent("talked-to-cat", &SceneDirector_III1::TalkedToCat);
    InstantEvent("start-cat-talk-about-laura", [] { CloseInOn(3, 3, 5); });
    InstantEvent("talked-to-cat-about-laura", [this] {
      // With the two points for the visit, one night can bring four. A relation of 4 then reaches
      // 8, just enough for kCloseToCat.
      gameState->relationWithCat += 2;
      FinishWithCat();
    });
    // A relation of 7 gives branch 2, and 8 gives branch 1.
    Gate("cat-standing-check", [this] { return gameState->relationWithCat < kCloseToCat ? 2 : 1; });
    Gate("told-about-abduction", [this] { return gameState->bToldCatAboutAbduction ? 1 : 2; });
  }

  Routine HugCat() {
    AddCutsceneMarker();
    // Locked before the order is set by hand, so that automatic layering does not undo it during
    // the embrace. The lock comes off once both hugs are over.
    npcCatherine->lockRenderLayer = true;
    npcCatherine->SrNpcSprite()->sortingOrder = 1000;
    SetHeartRate(94);
    ZoomAndFollowPlayer(ZoomLevel::Close, 2);
    co_await player->WalkTo(3);
    co_await NextFrame();
    // His hug is started and kept, then hers is awaited, so the two overlap. Awaiting his right
    // here would play them one after the other.
    const AwaitableRoutine dizesHug = player->Hug();
    co_await npcCatherine->Hug();
    co_await dizesHug;
    npcCatherine->lockRenderLayer = false;
    RemoveCutsceneMarker();
    DispatchSceneEvent("cam-zoom-back-out");
  }

  Routine CamZoomBackOut() {
    co_await camera->BeginSchedule().ZoomLinearWithDuration(ZoomLevel::Normal, 4).ExecuteAndWaitFor();
  }

  // Shared by both ways in which the talk can end, so the closing dialog and the objective stay
  // the same for each.
  void FinishWithCat() {
    npcCatherine->SetNextDialog(Dialog::III_1_Catherine_final);
    objectiveManager->ObjectiveCompleted("objective.talk-to-cat");
    objectiveManager->ShowDefaultObjectivesAddedMessage();
  }

  Routine TalkedToCat() {
    FinishWithCat();
    co_await NextFrame();
    RaiseMusic();
  }

  // --- The way up

  bool CdiCaughtMoore() const {
    // Solving the motive is not enough: siding with the agency over the church raid rules this
    // out.
    return gameState->bSolvedMooresMotiveCorrectly && !gameState->bSidedWithAgencyAboutChurchRaid;
  }

  void DeclareWayUp() {
    InstantEvent("saito-call", [this] {
      // There is a call if there is news of either kind. Only when Cox burned down and Moore was
      // not caught does the phone stay silent.
      if (CdiCaughtMoore() || !gameState->bCoxBurnedDown) npcSaito->StartPhoneCall(true);
      LowerMusic();
    });
    InstantEvent("call-with-Saito-over", [this] {
      // Follows the same flag as the "got-data-from-cox" gate, so the message and the dialog
      // agree.
      if (!gameState->bCoxBurnedDown) messagesPanel->addNewMsg("message-cox");
      RaiseMusic();
    });
    InstantEvent("elevator-monolog", [this] {
      audio->FadeOutAndStop(Channel::Music1, 5);
      SetHeartRate(79);
      audio->PlayVoiceover(Vo().iii1_elevator);
    });
    Gate("got-data-from-cox", [this] { return gameState->bCoxBurnedDown ? 2 : 1; });
    Gate("solved-moores-motive", [this] { return CdiCaughtMoore() ? 1 : 2; });
  }

  // --- Zora

  void DeclareZora() {
    SceneEvent("start-zora-dialog", &SceneDirector_III1::StartZoraDialog);
    // Counts towards the "standing-with-zora" gate if that is asked later in the talk: from 2
    // points, this alone reaches 4.
    InstantEvent("human-life-has-value", [this] { gameState->iStandingWithZora += 2; });
    SceneEvent("agreed-with-zora-about-human-life", &SceneDirector_III1::AgreedWithZoraAboutHumanLife);
    SceneEvent("zora-send-coordinates", [this] { return SendCaseToPlayerBriskly(npcZora); });
    SceneEvent("zora-dialog-over", &SceneDirector_III1::ZoraDialogOver);
    // Three outcomes, with the unsolved motive tested first: it gives 3 whatever was decided about
    // the agency. Solved, the result is 1 with the agency and 2 without.
    Gate("outcome-of-attack", [this] {
      if (!gameState->bSolvedMooresMotiveCorrectly) return 3;
      return gameState->bSidedWithAgencyAboutChurchRaid ? 1 : 2;
    });
    Gate("worked-with-agency",
         [this] { return gameState->bBetrayedGary || gameState->bSidedWithAgencyAboutChurchRaid ? 1 : 2; });
    Gate("betrayed-gary", [this] { return gameState->bBetrayedGary ? 1 : 2; });
    Gate("standing-with-zora", [this] { return gameState->iStandingWithZora < kTrustedByZora ? 2 : 1; });
    Gate("sided-with-agency", [this] { return gameState->bSidedWithAgencyAboutChurchRaid ? 1 : 2; });
    // Branch 2 needs both the shot and the solved motive; any other combination gives 1.
    Gate("guard-alive",
         [this] { return gameState->bChurchGuardShot && gameState->bSolvedMooresMotiveCorrectly ? 2 : 1; });
  }

  Routine StartZoraDialog() {
    SetHeartRate(111);
    AddCutsceneMarker();
    audio->PlayWithIntro(Channel::Music2, Mx().ac_mx_scene2_theCallIntro, Mx().ac_mx_scene2_theCallLoop, 0.6f);
    player->Stop();
    // Not awaited, so the camera travels for three seconds while Dize draws his gun and walks up
    // to her.
    camera->BeginSchedule().PanSmoothWithDuration(2, 3).Execute();
    co_await player->DrawGun();
    co_await player->WalkWithGunTo(1);
    co_await NextFrame();
    player->StopWithGun();
    co_await NextFrame();
    co_await Seconds(1);
    co_await player->HolsterGun();
    co_await Seconds(0.5);

    // The talk opens while Zora is still leaning. She straightens up a second later, with the
    // dialog already running.
    npcZora->LoadAndStartDialog();
    RemoveCutsceneMarker();
    co_await Seconds(1);
    co_await npcZora->Unlean();
    co_await Seconds(0.5);
    npcZora->LookToTheLeft();
  }

  Routine AgreedWithZoraAboutHumanLife() {
    // Raised before the achievement check, which comes a frame later.
    ++gameState->iAgreedWithZora;
    co_await NextFrame();
    achievements->CheckZoraAgreed();
  }

  Routine ZoraDialogOver() {
    npcZora->SetNextDialog(Dialog::III_1_Zora_final);
    objectiveManager->SetLocalizedObjective("objective.go-to-sleep");
    npcZora->LookToTheRight();
    npcZora->JumpOff();
    // With her collider off after the jump, she can no longer be bumped into or met through it.
    npcZora->Get<Collider>()->SetEnabled(false);
    co_await NextFrame();
    // The reminder goes out only if the promise was made and is still unpaid.
    if (gameState->bPromisedToHelpEd && !gameState->bPayedForEdsSpot) messagesPanel->addNewMsg("ed-3");
    // Checked here too, so the end of the talk covers a night on which the agreement event did not
    // fire.
    achievements->CheckZoraAgreed();
  }

  Ref<NpcController> npcZora, npcCatherine, npcSaito;
};

}  // namespace

void AddSceneDirector_III1(TypeRegistry& types) { types.Add<SceneDirector_III1>(); }

}  // namespace sorvane
