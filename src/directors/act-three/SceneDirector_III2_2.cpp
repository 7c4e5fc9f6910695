// The last night at headquarters: the stick's password, the choice of sides, and the call from the roof.
#include "audio/AtmoManager.h"
#include "communicator/CaseAnswers.h"
#include "communicator/CaseEvaluation.h"
#include "communicator/CasesPanel.h"
#include "dialogs/VoiceoverPack.h"
#include "directors/Headquarters.h"
#include "directors/act-three/ReadingTheData.h"
#include "engine/physics/Collider.h"
#include "platform/Achievements.h"
#include "scenes/LevelSectionManager.h"
#include "scenes/SceneHandler.h"

namespace sorvane {
namespace {

// Takes the last night from a montage of the day to one of several finales. The montage ends by
// unlocking the data case, the submitted sheet fixes whether the hack succeeded, and the talk with
// Saito fixes which side Dize is on. The agency's side leads to a train, the CDI's side to a
// briefing and, if the hack succeeded, on to the roof. Those two results sit in gameState and
// steer the gates, dialogues and transitions, so the sheet has to be submitted before the later
// events run.
class SceneDirector_III2_2 : public HeadquartersDirector {
  using Self = SceneDirector_III2_2;

 public:
  SceneDirector_III2_2()
      : HeadquartersDirector({.id = StorySceneId::III2_2,
                              .name = "scenes.III2_2.name",
                              .place = "scenes.III2.place",
                              .date = "scenes.III2_2.date",
                              .suppressFadeIn = true}) {
    SceneEvent(kHeadquarters, &Self::SceneIntro);
    SceneEvent("case-ready-for-submission", &Self::CaseReadyForSubmission);
    SceneEvent("case-sheet-submitted", &Self::CaseSheetSubmitted);
    InstantEvent("start-saito-talk", [this] {
      CloseInOn(7, 8);
      audio->PlayWithIntro(Channel::Music2, Mx().ac_mx_developments_tense_start, Mx().ac_mx_developments_tense_loop);
    });
    SceneEvent("dize-step-away", &Self::DizeStepAway);
    // Both choices write the flag, so the later branches do not depend on a value left over from
    // before.
    InstantEvent("cooperated-with-cdi", [this] { gameState->bSidedWithAgencyAboutData = false; });
    InstantEvent("cooperated-with-agency", [this] {
      DispatchSceneEvent("dize-draw-gun");
      gameState->bSidedWithAgencyAboutData = true;
    });
    SceneEvent("zora-call", &Self::ZoraCall);
    SceneEvent("saito-give-dize-stick", &Self::SaitoGiveDizeStick);
    SceneEvent("talked-to-saito", &Self::TalkedToSaito);
    SceneEvent("assemble-cdi-unit", &Self::AssembleCDIUnit);
    SceneEvent("gary-move-to-dize", &Self::GaryMoveToDize);
    SceneEvent("yeung-look-right", &Self::YeungLookRight);
    InstantEvent("look-to-saito", [] { Cast::Yeung()->LookToTheLeft(); });
    SceneEvent("finished-finale-briefing", &Self::FinishedFinaleBriefing);
    SceneEvent("arrived-on-roof", &Self::ArrivedOnRoof);
    InstantEvent("leak-data", [this] {
      gameState->bLeakedData = true;
      achievements->UnlockDataLeaked();
    });
    InstantEvent("didnt-leak-data", [this] { achievements->UnlockDataHidden(); });
    SceneEvent("press-call-over", &Self::PressCallOver);
    SceneEvent("roof-dialog-over", &Self::RoofDialogOver);
    InstantEvent("scene-end-train", [this] {
      SpawnOutgoingTrainOnce(bCanEndSceneSidedWithAgency, bTrainSpawned, "train-to-finale", 0, 5);
    });
    SceneEvent("train-to-finale", &Self::TrainToFinale);

    // The agency's side is tested first and gives 1 whether or not the case was solved. Only on
    // the CDI's side does the evaluation decide, with 2 for solved and 3 for unsolved.
    Gate("sided-with-agency", [this] {
      return gameState->bSidedWithAgencyAboutData ? 1 : caseEvaluation->SolvedDataCase() ? 2 : 3;
    });
    Gate("solved-data", [this] { return caseEvaluation->SolvedDataCase() ? 1 : 2; });
  }

  static void Describe(Type<Self>& type) {
    type.Base<SceneDirectorCommons>();
    type.Field("bBriefingDone", &Self::bBriefingDone);
    type.Field("bHadLeakMonolog", &Self::bHadLeakMonolog);
    type.Field("bCanEndSceneSidedWithAgency", &Self::bCanEndSceneSidedWithAgency);
    type.Field("bTrainSpawned", &Self::bTrainSpawned);
  }

 private:
  void InitializeScene() override {
    SetHeartRate(110);
    TeleportToTarget(Cast::Saito(), 0);
    Cast::Saito()->SetNextDialog(Dialog::III_2_Saito_1);
    Cast::Saito()->SitDown();
    // Neither could be spoken to earlier in the day.
    for (const auto& npc : {Cast::Saito(), Cast::Yeung()}) npc->Get<Collider>()->SetEnabled(true);
    // All four wait at one shared target. AssembleCDIUnit later fetches Yeung, Gary and Caulroy
    // from there, while Moore is not moved again in this scene.
    for (const auto& npc : {Cast::Yeung(), Cast::Gary(), Cast::Caulroy(), Cast::Moore()}) TeleportToTarget(npc, 11);
    Cast::Gary()->SetNextDialog(Dialog::III_2_Gary_interception);
    Cast::Caulroy()->LookToTheLeft();
    Cast::Reporter()->SetNextDialog(Dialog::III_2_III_3_4_Reporter);
    caseEvaluation = FindEvenInactive<CaseEvaluation>();
    objectiveManager->RemoveAllObjectives();
  }

  // --- The day goes by

  Routine SceneIntro() {
    if (!gameState->bSolvedMooresMotiveCorrectly) achievements->CheckCorionChurch();
    // The three parts have to run in this order: the first two end with the picture faded out, and
    // the next one rearranges the scene before fading it in again.
    co_await Afternoon();
    co_await Evening();
    co_await Night();
    camera->FollowPlayer();
    DispatchSceneEvent("case-ready-for-submission");
  }

  Routine Afternoon() {
    OpeningCutscene(NpcTarget(1), 4);
    player->LookToTheRight();
    player->SitDownFront();
    co_await NextFrame();
    camera->BeginSchedule().SkipToZoomLevel(ZoomLevel::Close).AndSimultaneously().SkipToPosition(14).Execute();
    audio->PlayWithIntro(Channel::Music1, Mx().ac_mx_montage_intro, Mx().ac_mx_montage_loop, 0.7f);
    co_await Seconds(2);
    // The voice-over is not awaited either, so the length of the montage is set by the waits and
    // fades and not by the clip.
    audio->PlayVoiceover(Vo().iii2_2_montage_monolog);
    // Not awaited, so the six-second fade runs under the waits below. These add up to eight
    // seconds, which leaves about two seconds of full picture before the fade-out starts.
    Fading::Instance()->FadeInPictureCustomDurationCo(6);
    co_await Seconds(1);
    DispatchSceneEvent("dateplace");
    co_await Seconds(7);
    co_await Fading::Instance()->FadeOutPictureCustomDurationCo(2, true);
  }

  Routine Evening() {
    SceneHandler::Instance()->SwitchToTimeOfDay(TimeOfDay::Evening);
    TeleportToTarget(player, 2);
    player->StandUp();
    camera->BeginSchedule().SkipToPosition(4).Execute();
    levelSectionManager->SetSpecificSingleSectionActive(0);
    // Everything is silenced first and, a frame later, the outside zone alone is switched on. In
    // the reverse order the outside sound would be turned off with the rest.
    atmoManager->TurnOffAllAtmos();
    co_await NextFrame();
    atmoManager->object.FindChild("atmo-zone_outside")->SetActive(true);
    player->Smoke();
    co_await Seconds(1);
    co_await Fading::Instance()->FadeInPictureCustomDurationCo(2);
    co_await Seconds(3);
    co_await Fading::Instance()->FadeOutPictureCustomDurationCo(2, true);
  }

  Routine Night() {
    SceneHandler::Instance()->SwitchToTimeOfDay(TimeOfDay::Night);
    PlaceFacingLeft(player, 3);
    camera->BeginSchedule().SkipToPosition(5).Execute();
    levelSectionManager->SetSpecificSingleSectionActive(1);
    co_await Seconds(1);
    co_await Fading::Instance()->FadeInPictureCustomDurationCo(2);
    // Zoom and pan last five seconds each and run together. Waiting for them keeps SceneIntro from
    // handing the camera back to the player in the middle of the move.
    co_await camera->BeginSchedule()
        .ZoomLinearWithDuration(ZoomLevel::Normal, 5)
        .AndSimultaneously()
        .PanSmoothWithDuration(6, 5)
        .ExecuteAndWaitFor();
    co_await Seconds(1);
  }

  Routine CaseReadyForSubmission() {
    co_await Seconds(2);
    objectiveManager->SetLocalizedObjective("objective.submit-sheet");
    // The lookup includes inactive objects, so the panel is found even while it is closed.
    FindEvenInactive<CasesPanel>()->SetCaseReadyForSubmission(CaseId("the-data"));
    co_await NextFrame();
  }

  Routine CaseSheetSubmitted() {
    Cast::Saito()->SetNextDialog(Dialog::III_2_Saito);
    objectiveManager->SetLocalizedObjective("objective.talk-to-saito");
    audio->FadeOutAndStop(Channel::Music1, 3);
    // The evaluation is stored in gameState because the briefing and both ways to the finale
    // choose their next scene by it.
    gameState->bSuccessfulHack = caseEvaluation->SolvedDataCase();
    co_await NextFrame();
  }

  // --- Saito and the stick

  Routine DizeStepAway() {
    player->WalkTo(4);
    camera->BeginSchedule().PanLinearWithDuration(8, 4).Execute();
    co_await NextFrame();
    Cast::Saito()->StandUp();
  }

  Routine ZoraCall() {
    audio->PlaySfx(Sfx().ac_sfx_cell_ring);
    // On the agency's side Dize has drawn his gun, so it is put away completely before he reaches
    // for the phone.
    if (gameState->bSidedWithAgencyAboutData) co_await player->HolsterGun();
    co_await Seconds(0.5);
    player->TakeOutCell();
    Cast::Saito()->SitDown();
  }

  Routine SaitoGiveDizeStick() {
    // Saito has to be on his feet and Dize beside him before the stick changes hands. Taking it is
    // not awaited, so that gesture overlaps with the inserting.
    co_await Cast::Saito()->StandUp();
    co_await player->WalkTo(20);
    co_await NextFrame();
    player->TakeStick();
    co_await Cast::Saito()->InsertStick();
  }

  Routine TalkedToSaito() {
    camera->FollowPlayer();
    Cast::Saito()->StandUp();
    if (gameState->bSidedWithAgencyAboutData) {
      Cast::Saito()->SetNextDialog(Dialog::III_2_Saito_final_agency);
      objectiveManager->SetLocalizedObjective("objective.run");
      // Set on this branch only. It is handed to the spawning of the train in scene-end-train,
      // which ties that way out to the agency's side.
      bCanEndSceneSidedWithAgency = true;
    } else {
      Cast::Saito()->SetNextDialog(Dialog::III_2_Saito_final_cdi);
      AddCutsceneMarker();  // Until the briefing has begun.
      co_await Fading::Instance()->FadeOutPictureCustomDurationCo(2, false);
      // This event has to follow the fade-out: AssembleCDIUnit moves everyone while the picture is
      // dark, then fades it in and removes the marker added above. Without it the picture would
      // stay dark and the marker set.
      DispatchSceneEvent("assemble-cdi-unit");
      objectiveManager->ObjectiveCompleted("objective.talk-to-saito");
    }
    co_await NextFrame();
  }

  // --- With the CDI

  Routine AssembleCDIUnit() {
    Cast::Saito()->SitDown();
    audio->FadeOutAndStop(Channel::Music2, 10);
    PlaceFacingLeft(player, 5);
    PlaceFacingLeft(Cast::Gary(), 6);
    PlaceFacingLeft(Cast::Yeung(), 7);
    PlaceFacingRight(Cast::Saito(), 8);
    PlaceFacingLeft(Cast::Caulroy(), 9);
    // The camera jumps while the picture is still dark, so the player sees the group already in
    // its places.
    camera->BeginSchedule().SkipToPosition(15).Execute();
    co_await Fading::Instance()->FadeInPictureCustomDurationCo(2);
    Cast::Gary()->LoadAndStartDialog();
    RemoveCutsceneMarker();
    co_await Seconds(2);
    audio->PlayAndFadeIn(Channel::Music1, Mx().ac_mx_desperate_measures_calm_loop, 0.7f, 3);
  }

  Routine GaryMoveToDize() {
    Cast::Gary()->LookToTheRight();
    co_await Seconds(2);
    // Not awaited, so the event ends a frame later while Gary is still walking.
    Cast::Gary()->WalkTo(10);
    co_await NextFrame();
  }

  Routine YeungLookRight() {
    Cast::Yeung()->LookToTheRight();
    co_await Seconds(1);
    Cast::Gary()->LookToTheLeft();
  }

  Routine FinishedFinaleBriefing() {
    // A failed hack skips the roof altogether. Returning here also leaves bBriefingDone false,
    // which keeps ArrivedOnRoof from starting.
    if (!gameState->bSuccessfulHack) {
      StartSceneTransition(StorySceneId::III3, true);
      co_return;
    }
    bBriefingDone = true;
    ZoomAndFollowPlayer(ZoomLevel::Normal, 5);
    objectiveManager->SetLocalizedObjective("objective.go-to-roof");
    Cast::Gary()->SetNextDialog(Dialog::III_2_Gary_waiting_2);
    Cast::Caulroy()->SetNextDialog(Dialog::III_2_Caulroy_final);
    Cast::Yeung()->SetNextDialog(Dialog::III_2_Yeung_final);
    audio->FadeOutAndStop(Channel::Music1, 10);
    co_await NextFrame();
  }

  Routine ArrivedOnRoof() {
    // As the briefing is tested first, going up too early does not mark the monologue as heard,
    // and it can still play after the briefing.
    if (!bBriefingDone || std::exchange(bHadLeakMonolog, true)) co_return;
    ZoomAndFollowPlayer(ZoomLevel::Close, 120);
    StartDataMusic(*audio, Mx());
    AddCutsceneMarker();
    co_await player->WalkTo(12);

    // The monologue runs while Dize takes out his phone, reads and sits down. It is awaited before
    // the reporter is called, so the two voices do not overlap.
    const auto monolog = audio->PlayVoiceover(Vo().iii2_iii34_data_monolog);
    co_await player->TakeOutCell();
    co_await ReadThenSitDown(player, 19);
    co_await monolog;

    RemoveCutsceneMarker();
    CallReporter(*audio);
    co_await NextFrame();
  }

  Routine PressCallOver() {
    // Gary is moved to the roof and given his roof dialogue before it starts; the frame in between
    // lets the move take effect.
    TeleportToTarget(Cast::Gary(), 13);
    Cast::Gary()->SetNextDialog(Dialog::III_2_Gary_roof);
    co_await NextFrame();
    Cast::Gary()->LoadAndStartDialog();
    co_await player->StandUpFront();
    player->LookToTheRight();
    // Kumar and the two agents are placed only after Dize has stood up and turned to the right.
    PlaceFacingLeft(Cast::Kumar(), 14);
    PlaceFacingLeft(Cast::CDIAgentRG1(), 15);
    PlaceFacingLeft(Cast::CDIAgentRG2(), 16);
  }

  Routine RoofDialogOver() {
    AddCutsceneMarker();
    co_await NextFrame();
    camera->BeginSchedule().PanLinearWithDuration(17, 16).Execute();
    // Neither walk is awaited. Gary sets off three seconds after Dize, and the transition starts
    // after another twelve, so at second 15 the pan of 16 is still running.
    player->WalkTo(17);
    co_await Seconds(3);
    Cast::Gary()->WalkTo(18);
    co_await Seconds(12);
    StartSceneTransition(gameState->bSuccessfulHack ? StorySceneId::III4 : StorySceneId::III3, true);
    co_await NextFrame();
  }

  // --- With the agency

  Routine TrainToFinale() {
    objectiveManager->RemoveAllObjectives();
    co_await Seconds(3);
    // The agency's side shares III3 with the CDI's for a failed hack, but has a scene of its own
    // for a successful one.
    StartSceneTransition(gameState->bSuccessfulHack ? StorySceneId::III2_III34 : StorySceneId::III3, true);
    co_await NextFrame();
  }

  /// Only with the stick opened; it lets the scene on the roof begin.
  bool bBriefingDone = false;
  // Raised by the first visit to the roof that counts, so that later visits do not repeat the
  // monologue and the call.
  bool bHadLeakMonolog = false;
  bool bCanEndSceneSidedWithAgency = false, bTrainSpawned = false;
  Ref<CaseEvaluation> caseEvaluation;
};

}  // namespace

void AddSceneDirector_III2_2(TypeRegistry& types) { types.Add<SceneDirector_III2_2>(); }

}  // namespace sorvane
