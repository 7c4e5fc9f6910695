// Banny's villa: the body, the bullet that the bodyguard hid, and the question of where it came from.
#include "communicator/CaseAnswers.h"
#include "communicator/CaseEvaluation.h"
#include "communicator/CasesPanel.h"
#include "communicator/MenuPanel.h"
#include "dialogs/VoiceoverPack.h"
#include "directors/Staging.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Shapes.h"
#include "investigation/Investigatable.h"
#include "investigation/InvestigationController.h"
#include "investigation/ObjectiveArrow.h"
#include "scenes/LevelSectionManager.h"
#include "scenes/SceneEventDispatcher.h"
#include "ui/ForegroundItem.h"
#include "ui/WSPrompt.h"

namespace sorvane {
namespace {

// Drives a whole crime scene through named events that dialogs, investigated objects and other
// steps can dispatch. The Declare methods bind the event names to short steps or coroutines, from
// the arrival through the witnesses, the cupboard and the case sheet to the departure. Steps pass
// progress on through the bool fields and by changing which dialog a character speaks next, so
// many of them only make sense after an earlier one has run. Gates turn the same fields into a
// branch number. Departure stays closed until "wrapped-up-villa" sets bFinishedInvestigation.
constexpr const char* kCase = CaseId("the-bullet");

class SceneDirector_I3 final : public SceneDirectorCommons {
  using Self = SceneDirector_I3;

 public:
  SceneDirector_I3()
      : SceneDirectorCommons({.id = StorySceneId::I3,
                              .engineScene = "I-3_BannysVilla",
                              .name = "scenes.I3.name",
                              .place = "scenes.I3.place",
                              .date = "scenes.I3.date",
                              .timeOfDay = TimeOfDay::Night}) {
    DeclareArrival();
    DeclareInvestigation();
    DeclareCupboard();
    DeclareVerdict();
    DeclareDeparture();
  }

  // Registers the progress flags under string names, which is how conditions refer to them. A flag
  // that a condition needs must be listed here, and its string has to change along with the field.
  static void Describe(Type<Self>& type) {
    type.Base<SceneDirectorCommons>();
    type.Field("bFirstYeungDialogOver", &Self::bFirstYeungDialogOver);
    type.Field("bShowedHighlightMode", &Self::bShowedHighlightMode);
    type.Field("bFoundCupboard", &Self::bFoundCupboard);
    type.Field("bTalkedToSmithAboutCupboard", &Self::bTalkedToSmithAboutCupboard);
    type.Field("bSolvedBulletCaseCorrectly", &Self::bSolvedBulletCaseCorrectly);
    type.Field("bFinishedInvestigation", &Self::bFinishedInvestigation);
    type.Field("bTriggeredMonologue", &Self::bTriggeredMonologue);
    type.Field("bFinishedInnermonolog", &Self::bFinishedInnermonolog);
    type.Field("bHadWrongBuildingCallWithYeung", &Self::bHadWrongBuildingCallWithYeung);
    type.Field("bFinishedBuildingCallWithYeung", &Self::bFinishedBuildingCallWithYeung);
    type.Field("bWaitingForTrain", &Self::bWaitingForTrain);
    type.Field("bTrainSpawned", &Self::bTrainSpawned);
    // Conditions may name these, but no step sets them.
    type.Field("bCupboardOpened", &Self::bCupboardOpened);
    type.Field("bHeardReceptionistReport", &Self::bHeardReceptionistReport);
    type.Field("bTalkedToGaryOutsideVilla", &Self::bTalkedToGaryOutsideVilla);
    type.Field("bSecondYeungDialogOver", &Self::bSecondYeungDialogOver);
    type.Field("bFoundBullet", &Self::bFoundBullet);
    type.Field("bTalkedToSmith", &Self::bTalkedToSmith);
    type.Field("bThirdYeungDialogOver", &Self::bThirdYeungDialogOver);
    type.Field("bUnlockedSakuraHotel", &Self::bUnlockedSakuraHotel);
    type.Field("bUnlockedPixieCasino", &Self::bUnlockedPixieCasino);
    type.Field("bUnlockedGadleHotel", &Self::bUnlockedGadleHotel);
    type.Field("bFoundAllBuildings", &Self::bFoundAllBuildings);
    type.Field("bChoseSakuraHotel", &Self::bChoseSakuraHotel);
    type.Field("bWrappedUpVilla", &Self::bWrappedUpVilla);
    type.Field("bShowingTToInvestigatePrompt", &Self::bShowingTToInvestigatePrompt);
    type.Field("bShowingTabToSwitchPrompt", &Self::bShowingTabToSwitchPrompt);
    type.Field("bTalkedToArjan", &Self::bTalkedToArjan);
  }

 private:
  void InitializeScene() override {
    SetHeartRate(90);
    // Lifts the block that the director of the previous scene, I2, put on investigation mode.
    investigationController->SetPreventInvestigationMode(false);
    npcGary = Cast::Gary();
    npcYeung = Cast::Yeung();
    npcLarren = Cast::Larren();
    npcCaulroy = Cast::Caulroy();
    npcSmith = Cast::Smith();
    npcArjan = Cast::Arjan();

    npcArjan->SetNextDialog(Dialog::I_3_Arjan);
    npcArjan->LookToTheRight();
    npcGary->SetNextDialog(Dialog::I_3_Gary_outside_villa);
    npcYeung->SetNextDialog(Dialog::I_3_Yeung_calls);
    // Smith and Larren begin on their closing lines. Their real dialogs are swapped in later,
    // Larren's after the first talk with Yeung and Smith's once the cupboard has been found as
    // well.
    npcSmith->SetNextDialog(Dialog::I_3_Smith_final);
    npcLarren->SetNextDialog(Dialog::I_3_Larren_final);
    npcCaulroy->SetNextDialog(Dialog::I_3_Caulroy_first);
    Cast::Morten()->SetNextDialog(Dialog::I_3_Morten_final);

    menuPanel = FindEvenInactive<MenuPanel>();
    // The clues button stays off until either ShowInvModeTutorial or the first look at the
    // cupboard enables it.
    menuPanel->DisableMenuButton(menuPanel->cluesButton);
  }

  // --- From the station up to the house

  void DeclareArrival() {
    SceneEvent("I-3_BannysVilla", &Self::SceneIntro);
    InstantEvent("start-investigation-music", [this] {
      audio->PlayWithIntro(Channel::Layer1, Mx().ac_mx_scene3_theAssassinationIntro,
                           Mx().ac_mx_scene3_theAssassinationLayer1Loop);
      // The second layer starts silent alongside the first, so it can be faded in later without a
      // new start. StartedBodyguardDialog raises it to 0.5 and UnlockCupboard fades it out.
      audio->Play(Channel::Layer2, Mx().ac_mx_scene3_theAssassinationLayer2Loop, 0.f);
    });
    InstantEvent("objective-enter-villa", [this] { objectiveManager->SetLocalizedObjective("objective.enter-villa"); });
    InstantEvent("gary-outside-villa", [this] {
      TeleportToTarget(npcGary, 17);
      // "dize-goes-to-villa" removes it.
      AddCutsceneMarker();
      // The walk is not awaited, so Gary's dialog starts without waiting for the player to arrive.
      player->WalkTo(8);
      npcGary->LoadAndStartDialog();
    });
    SceneEvent("gary-and-dize-go-to-villa", &Self::GaryAndDizeGoToVilla);
    SceneEvent("dize-goes-to-villa", &Self::DizeGoesToVilla);
    SceneEvent("talked-to-gary-outside-villa", &Self::TalkedToGaryOutsideVilla);
  }

  Routine SceneIntro() {
    levelSectionManager->SetSpecificSingleSectionActive(0);
    // The prologue's flag. From here on it says that Dize threatened the bodyguards.
    gameState->bDecidedToFollowNoah = false;
    DispatchSceneEvent("start-investigation-music");
    // The pan is started before the train is requested and both are awaited at the end, so the
    // intro lasts as long as the slower of the two.
    const auto pan = AwaitableRoutine::Start(this, ParallelCamera());
    const auto train = SpawnIncomingTrain(8, 0, 0, true);
    SetAtmoZone("atmo-zone_trainstation");
    co_await NextFrame();
    co_await pan;
    co_await train;
  }

  Routine ParallelCamera() {
    co_await camera->BeginSchedule()
        .SkipToZoomLevel(ZoomLevel::Normal)
        .AndAfterwards()
        .SkipToPosition(0)
        .AndAfterwards()
        .PanSmoothWithDuration(1, 13)
        .ExecuteAndWaitFor();
    // Following starts only after the scheduled pan has finished; otherwise the two would compete
    // for the camera.
    camera->FollowPlayer();
  }

  // Reads Gary's own walking speed, so npcGary must already have been set by InitializeScene.
  float GarysPace() const { return npcGary->character->walkingSpeed; }

  // Shared route for Gary and the player. Both pass targets 10 to 14 at Gary's pace and differ
  // only in the last one, 15 for Gary and 16 for the player, so they climb together but do not end
  // on the same spot.
  Routine ClimbToVilla(Ref<CharacterController> walker, int lastTarget) {
    const float pace = GarysPace();
    co_await walker->WalkUpFrontStairs(10, pace);
    co_await walker->WalkTo(11, pace);
    co_await walker->WalkUpSideStairs(12, pace);
    co_await walker->WalkTo(13, pace);
    co_await walker->WalkUpSideStairs(14, pace);
    co_await walker->WalkTo(lastTarget, pace);
  }

  Routine GaryAndDizeGoToVilla() {
    // The player's walk is a separate event, dispatched first, so that it runs beside Gary's walk
    // instead of after it.
    DispatchSceneEvent("dize-goes-to-villa");
    co_await npcGary->WalkTo(9);
    co_await ClimbToVilla(npcGary, 15);
    npcGary->LookToTheRight();
    co_await WaitForDialog(npcGary);
  }

  Routine DizeGoesToVilla() {
    co_await player->WalkTo(9, GarysPace());
    // The body is kinematic for the length of the climb, so physics forces do not disturb the
    // scripted movement on the stairs. It has to be switched back afterwards, or the player would
    // stay outside normal physics.
    player->PlayerRigid->isKinematic = true;
    co_await ClimbToVilla(player, 16);
    RemoveCutsceneMarker();
    player->PlayerRigid->isKinematic = false;
  }

  Routine TalkedToGaryOutsideVilla() {
    objectiveManager->SetLocalizedObjective("objective.talk-to-yeung");
    npcGary->SetNextDialog(Dialog::I_3_Gary_outside_villa_waiting);
    npcGary->TakeOutCell();
    co_await ReplaceGlossaryEntry("people/banny", "people/banny-shot");
    AddGlossaryEntries({"people/yeung"});
    co_await NextFrame();
  }

  // --- Yeung and the witnesses

  void DeclareInvestigation() {
    SceneEvent("show-inv-mode-tutorial", &Self::ShowInvModeTutorial);
    SceneEvent("yeung-calls", &Self::YeungCalls);
    SceneEvent("dize-still-walking-to-yeung", [this] { return player->WaitForMovement(); });
    SceneEvent("yeung-send-data", &Self::YeungSendCase);
    InstantEvent("first-dialog-with-yeung-over", [this] {
      npcYeung->SetNextDialog(Dialog::I_3_Yeung_waiting_1);
      objectiveManager->SetLocalizedObjective("objective.investigate-scene");
      FindEvenInactive<CasesPanel>()->addNewCase(kCase);
      npcLarren->SetNextDialog(Dialog::I_3_Larren_1);
      bFirstYeungDialogOver = true;
      // Covers the player who found the cupboard before talking to Yeung. "investigated-cupboard"
      // handles the opposite order, so Smith gets his cupboard dialog whichever comes second.
      if (bFoundCupboard) npcSmith->SetNextDialog(Dialog::I_3_Smith_cupboard);
    });
    InstantEvent("show-highlight-mode-tutorial", [this] {
      // The order of the two tests matters. Before the first Yeung dialog is over, the left side
      // returns early and the exchange is not evaluated, so an early trigger does not use up the
      // one showing of the tutorial.
      if (!bFirstYeungDialogOver || std::exchange(bShowedHighlightMode, true)) return;
      player->Stop();
      DispatchSceneEvent("tutorial-ss-highlight-mode");
    });
    InstantEvent("heard-larrens-report", [this] { npcLarren->SetNextDialog(Dialog::I_3_Larren_final); });
    InstantEvent("talked-to-arjan", [this] {
      npcArjan->SetNextDialog(Dialog::I_3_Arjan_final_no_ritual);
      npcCaulroy->SetNextDialog(Dialog::I_3_Caulroy_final);
    });
  }

  Routine ShowInvModeTutorial() {
    WSPrompt::Show("WSPrompt Dize Inv Mode");
    co_await NextFrame();
    menuPanel->EnableMenuButton(menuPanel->cluesButton);
  }

  Routine YeungCalls() {
    AddCutsceneMarker();
    npcYeung->LoadAndStartDialog();
    co_await WaitForDialog(npcYeung);
    RemoveCutsceneMarker();
  }

  Routine YeungSendCase() {
    AddCutsceneMarker();
    // The marker is held until the case has been sent, and removed only then.
    co_await SendCaseToPlayerBriskly(npcYeung);
    RemoveCutsceneMarker();
  }

  // --- The locked cupboard

  void DeclareCupboard() {
    InstantEvent("investigated-cupboard", [this] {
      DispatchSceneEvent("tutorial-ui-cell-clues");
      // The exchange returns the old value, so the lines below run on the first look only. A
      // repeat must not reset Smith's dialog after the story has moved him on.
      if (std::exchange(bFoundCupboard, true)) return;
      if (bFirstYeungDialogOver) npcSmith->SetNextDialog(Dialog::I_3_Smith_cupboard);
      menuPanel->EnableMenuButton(menuPanel->cluesButton);
    });
    // Gives 1 only between finding the cupboard and settling the matter with Smith. Found but not
    // yet discussed gives 1; once UnlockCupboard has set bTalkedToSmithAboutCupboard, the same
    // question gives 2.
    Gate("talked-about-cupboard", [this] { return bFoundCupboard && !bTalkedToSmithAboutCupboard ? 1 : 2; });
    SceneEvent("started-bodyguard-dialog", &Self::StartedBodyguardDialog);
    SceneEvent("smith-give-key", &Self::SmithGiveKey);
    InstantEvent("smith-threaten", [this] { npcSmith->Threaten(); });
    InstantEvent("unlock-cupboard", [this] { UnlockCupboard(); });
    SceneEvent("open-cupboard", &Self::OpenCupboard);
    InstantEvent("gary-block-exit", [this] {
      Named("BlockerFinder", "GaryBlocker").SetActive(true);
      PlaceFacingLeft(npcGary, 7);
      npcGary->SetNextDialog(Dialog::I_3_Gary_Submit_sheet);
    });
    InstantEvent("looked-at-bullet", [this] { StartDialog(npcYeung, Dialog::I_3_Yeung_bullet); });
    SceneEvent("yeung-walk-to-cupboard", [this] { return Await(npcYeung->WalkTo(18)); });
    SceneEvent("yeung-lean-forward", [this] { return Await(npcYeung->Examine()); });
    InstantEvent("talked-to-yeung-about-bullet", [this] {
      npcYeung->SetNextDialog(Dialog::I_3_Yeung_waiting_1);
      // The old objectives are cleared first, so that the list holds just these two, and one
      // message announces both after they have been added.
      objectiveManager->RemoveAllObjectives();
      objectiveManager->AddObjective("objective.investigate-scene", false);
      objectiveManager->AddObjective("objective.submit-sheet", false);
      objectiveManager->ShowDefaultObjectivesAddedMessage();
      FindEvenInactive<CasesPanel>()->SetCaseReadyForSubmission(kCase);
    });
  }

  Routine StartedBodyguardDialog() {
    DispatchSceneEvent("dize-take-out-badge");
    co_await NextFrame();
    CloseInOn(2, 5);
    audio->FadeTo(Channel::Layer2, 0.5f, 5);
  }

  Routine SmithGiveKey() {
    AddCutsceneMarker();
    co_await player->WalkTo(6);
    player->LookToTheLeft();
    // Smith's current gesture has to end, and one more frame to pass, before he begins the
    // handover that the player's TakeKey answers.
    co_await npcSmith->FinishGesture();
    co_await NextFrame();
    npcSmith->GiveKey();
    co_await player->TakeKey();
    RemoveCutsceneMarker();
  }

  // Changes what the cupboard does from here on: it carries the bullet clue, and its scene event
  // becomes "open-cupboard", which leads to OpenCupboard. Setting the flag also moves the
  // "talked-about-cupboard" gate from 1 to 2.
  void UnlockCupboard() {
    ZoomAndFollowPlayer(ZoomLevel::Normal, 3);
    audio->FadeOutAndStop(Channel::Layer2, 5);
    const auto cupboard = Named("Cupboard").Get<Investigatable>();
    cupboard->SetClue("bannys-villa", "bullet");
    cupboard->ResetSceneEvent(true, false, "open-cupboard");
    npcSmith->SetNextDialog(Dialog::I_3_Smith_final);
    bTalkedToSmithAboutCupboard = true;
    objectiveManager->SetLocalizedObjective("objective.open-cupboard");
  }

  Routine OpenCupboard() {
    // Gary takes up his place at the exit as the opening begins, so the player cannot leave with
    // the evidence before the sheet is handed in.
    DispatchSceneEvent("gary-block-exit");
    AddCutsceneMarker();
    co_await player->WalkTo(21);
    player->LookToTheRight();
    const auto cupboard = Named("Cupboard").Get<Animator>();
    cupboard->SetBool("open", true);
    audio->PlaySfxOn(Sfx().ac_sfx_scene3_unlockcupboard, *cupboard);
    co_await Seconds(1.5);

    const auto closeUp = FindEvenInactive<ForegroundItem>();
    closeUp->object.SetActive(true);
    // The close-up object has only just been activated and gets one frame before it is asked to
    // show its item.
    co_await NextFrame();
    closeUp->ShowItemInForeground(0);
    RemoveCutsceneMarker();
  }

  // --- The case sheet, and what becomes of the bodyguards

  void DeclareVerdict() {
    SceneEvent("case-sheet-submitted", &Self::CaseSheetSubmitted);
    InstantEvent("talk-to-yeung-about-submission", [this] {
      // Ends the blockade that "gary-block-exit" set up while the cupboard was being opened.
      Named("GaryBlocker").Destroy();
      npcYeung->SetNextDialog(Dialog::I_3_Yeung_final);
      npcGary->SetNextDialog(Dialog::I_3_Gary_lets_go);
      npcGary->PutAwayCell();
      objectiveManager->SetLocalizedObjective("objective.report-to-gary");
    });
    InstantEvent("started-gary-wrap-up", [this] { player->Stop(); });
    InstantEvent("punish-bodyguards", [this] { gameState->bArrestedBrown = true; });
    InstantEvent("threaten-bodyguards", [this] {
      // Reuses the flag that SceneIntro cleared, so it is true after this scene only if this
      // choice was made here.
      gameState->bDecidedToFollowNoah = true;
      DispatchSceneEvent("decrease-good-cop-value");
    });
    InstantEvent("wrapped-up-villa", [this] {
      npcGary->SetNextDialog(Dialog::I_3_Gary_final);
      DispatchSceneEvent("objective-enter-train");
      // Opens the departure. VillaExitMonologue, YeungWrongBuilding and EnterTrain have no effect
      // on the story while this is false.
      bFinishedInvestigation = true;
      AddGlossaryEntries({"people/saito"});
    });
    Gate("solved-case-correctly", [this] { return bSolvedBulletCaseCorrectly ? 1 : 2; });
    // Maps the building named on the case sheet to a branch: "gadle" gives 1, "pixie" gives 2 and
    // any other value gives 3. CaseSheetSubmitted must have stored the choice first.
    Gate("get-chosen-building", [this] { return chosenBuilding == "gadle" ? 1 : chosenBuilding == "pixie" ? 2 : 3; });
  }

  // Evaluates the sheet before asking whether it was solved, then keeps the answer for the
  // "solved-case-correctly" gate. Only a correct sheet marks the villa as solved and adds a point
  // to the score, but the story goes on to Yeung's dialog about the buildings either way.
  Routine CaseSheetSubmitted() {
    co_await player->PutAwayCell();
    const auto evaluation = FindEvenInactive<CaseEvaluation>();
    evaluation->EvaluateCase(kCase);
    bSolvedBulletCaseCorrectly = evaluation->CaseSolved(kCase);
    if (bSolvedBulletCaseCorrectly) {
      gameState->bSolvedVilla = true;
      ++gameState->investigationScore;
    }
    // Kept for wrong answers too, because the branch on the chosen building does not depend on the
    // verdict.
    chosenBuilding = evaluation->choseBuilding;
    npcYeung->SetNextDialog(Dialog::I_3_Yeung_buildings);
    npcLarren->SetNextDialog(Dialog::I_3_Larren_final);
    objectiveManager->SetLocalizedObjective("objective.talk-to-yeung");
    co_await NextFrame();
  }

  // --- Back to the station: the monologue, then Yeung's call, then the train

  void DeclareDeparture() {
    InstantEvent("objective-enter-train", [this] {
      const auto arrow = Find<ObjectiveArrow>();
      arrow->Get<EdgeCollider>()->SetEnabled(true);
      arrow->ShowArrow();
      objectiveManager->SetLocalizedObjective("objective.enter-train");
    });
    SceneEvent("villa-exit-monologue", &Self::VillaExitMonologue);
    SceneEvent("yeung-wrong-building", &Self::YeungWrongBuilding);
    InstantEvent("finished-call-with-yeung", [this] {
      // Must be set before "train-enters" is dispatched again. EnterTrain tests it, and would
      // otherwise go back to waiting instead of bringing the train.
      bFinishedBuildingCallWithYeung = true;
      npcYeung->SetNextDialog(Dialog::I_3_Yeung_final);
      if (bWaitingForTrain) DispatchSceneEvent("train-enters");
    });
    SceneEvent("train-enters", &Self::EnterTrain);
    SceneEvent("train-to-hotel", [this] { return RideTo(StorySceneId::I4, 2); });
  }

  // Plays once, and only after the investigation is over. The first flag is set before the
  // voiceover, so a second trigger during playback returns at once; the second is set after it,
  // and tells the call and the train that the voice has finished.
  Routine VillaExitMonologue() {
    if (!bFinishedInvestigation || bTriggeredMonologue) co_return;
    SetBool("bTriggeredMonologue", true);
    co_await audio->PlayVoiceover(Vo().ac_vo_scene3_villaexit);
    bFinishedInnermonolog = true;
  }

  Routine YeungWrongBuilding() {
    // The exchange is reached only when the investigation is finished, so an early trigger does
    // not spend the single call. If the monologue is already playing, the call waits for its end
    // so that the two voices do not overlap.
    if (bFinishedInvestigation && !std::exchange(bHadWrongBuildingCallWithYeung, true)) {
      npcYeung->SetNextDialog(Dialog::I_3_Yeung_wrong_building);
      co_await NextFrame();
      while (bTriggeredMonologue && !bFinishedInnermonolog) co_await NextFrame();
      co_await npcYeung->StartPhoneCall(true);
    }
    co_await NextFrame();
  }

  // Needs both the finished investigation and the finished call. A player who reaches the station
  // too early only sets bWaitingForTrain; when the call ends, "finished-call-with-yeung" sees that
  // flag and dispatches this event again, which then takes the spawning branch.
  Routine EnterTrain() {
    if (bFinishedInvestigation && !bTrainSpawned) {
      if (bFinishedBuildingCallWithYeung) {
        // Set before the wait for the monologue, so that another trigger during the wait cannot
        // spawn a second train.
        bTrainSpawned = true;
        while (!bFinishedInnermonolog) co_await NextFrame();
        SpawnOutgoingTrain("train-to-hotel", 0, 5);
      } else {
        bWaitingForTrain = true;
      }
    }
    co_await NextFrame();
  }

  Ref<NpcController> npcGary, npcYeung, npcLarren, npcCaulroy, npcSmith, npcArjan;
  Ref<MenuPanel> menuPanel;
  // Filled in by CaseSheetSubmitted and read by the "get-chosen-building" gate.
  std::string chosenBuilding;

  bool bFirstYeungDialogOver = false, bShowedHighlightMode = false;
  bool bFoundCupboard = false, bTalkedToSmithAboutCupboard = false;
  bool bSolvedBulletCaseCorrectly = false, bFinishedInvestigation = false;
  bool bTriggeredMonologue = false, bFinishedInnermonolog = false;
  bool bHadWrongBuildingCallWithYeung = false, bFinishedBuildingCallWithYeung = false;
  // The first records that the player is waiting for the call to end, the second that the train
  // has been claimed. Both are set by EnterTrain and not cleared in this class.
  bool bWaitingForTrain = false, bTrainSpawned = false;
  // Named by conditions only.
  bool bCupboardOpened = false;
  bool bHeardReceptionistReport = false;
  bool bTalkedToGaryOutsideVilla = false;
  bool bSecondYeungDialogOver = false;
  bool bFoundBullet = false;
  bool bTalkedToSmith = false;
  bool bThirdYeungDialogOver = false;
  bool bUnlockedSakuraHotel = false;
  bool bUnlockedPixieCasino = false;
  bool bUnlockedGadleHotel = false;
  bool bFoundAllBuildings = false;
  bool bChoseSakuraHotel = false;
  bool bWrappedUpVilla = false;
  bool bShowingTToInvestigatePrompt = false;
  bool bShowingTabToSwitchPrompt = false;
  bool bTalkedToArjan = false;
};

}  // namespace

void AddSceneDirector_I3(TypeRegistry& types) { types.Add<SceneDirector_I3>(); }

}  // namespace sorvane
