// The Sakura Hotel, second half: four of the night staff are questioned, and one of them let Diaz out.
#include "communicator/CaseAnswers.h"
#include "communicator/CaseEvaluation.h"
#include "communicator/CasesPanel.h"
#include "directors/Staging.h"
#include "engine/graphics/Light2D.h"
#include "engine/physics/Collider.h"
#include "investigation/InvestigationController.h"
#include "investigation/ObjectiveArrow.h"
#include "scenes/SceneEventDispatcher.h"
#include "ui/ForegroundItem.h"

namespace sorvane {
namespace {

// Runs the questioning in the lobby as a set of named events that share counters and flags. Each
// question raises its witness's counter, gates turn the counters into dialog branches, and the end
// of a talk picks that witness's next dialog. Several events then ask the same central check
// whether enough is known. When it passes, the case sheet falls due, and the name on the submitted
// sheet decides between the bartender's confession and a talk with Gary. Gary's departure event
// then allows the train, whose destination depends on the same verdict.
constexpr const char* kCase = CaseId("diaz-escape");
/// Each of the staff can be asked this many. The pianist's and the bartender's last is opened by the guard.
constexpr int kAllQuestions = 3;

class SceneDirector_I4_2 final : public SceneDirectorCommons {
  using Self = SceneDirector_I4_2;

 public:
  // Uses the same engineScene as the first half under its own id, name and date, so target numbers
  // and object names mean the same in both.
  SceneDirector_I4_2()
      : SceneDirectorCommons({.id = StorySceneId::I4_2,
                              .engineScene = "I-4_BoytsHotel",
                              .name = "scenes.I4_2.name",
                              .place = "scenes.I4.place",
                              .date = "scenes.I4_2.date",
                              .timeOfDay = TimeOfDay::Night}) {
    DeclareBriefing();
    DeclarePianist();
    DeclareReceptionist();
    DeclareGuard();
    DeclareBartender();
    DeclareVerdict();
    DeclareDeparture();
  }

  // The question counters and sheetIsDue are left out, so conditions can name the bools but not
  // the counts; the gates below give out the counts as branch numbers.
  static void Describe(Type<Self>& type) {
    type.Base<SceneDirectorCommons>();
    type.Field("bTalkedToPianistAboutDiaz", &Self::bTalkedToPianistAboutDiaz);
    type.Field("bTalkedToPianistAboutHisLocation", &Self::bTalkedToPianistAboutHisLocation);
    type.Field("bTalkedToPianistAboutTrackers", &Self::bTalkedToPianistAboutTrackers);
    type.Field("bOneOrMoreOptionsWithPianist", &Self::bOneOrMoreOptionsWithPianist);
    type.Field("bTalkedToReceptionistAboutDiaz", &Self::bTalkedToReceptionistAboutDiaz);
    type.Field("bTalkedToReceptionistAboutHisLocation", &Self::bTalkedToReceptionistAboutHisLocation);
    type.Field("bTalkedToReceptionistAboutTracker", &Self::bTalkedToReceptionistAboutTracker);
    type.Field("bOneOrMoreOptionsWithReceptionist", &Self::bOneOrMoreOptionsWithReceptionist);
    type.Field("bTalkedToGuardAboutTracker", &Self::bTalkedToGuardAboutTracker);
    type.Field("bTalkedToGuardAboutDiaz", &Self::bTalkedToGuardAboutDiaz);
    type.Field("bTalkedToGuardAboutHisLocation", &Self::bTalkedToGuardAboutHisLocation);
    type.Field("bOneOrMoreOptionsWithGuard", &Self::bOneOrMoreOptionsWithGuard);
    type.Field("bTalkedToBartenderAboutVehicleTracker", &Self::bTalkedToBartenderAboutVehicleTracker);
    type.Field("bTalkedToBartenderAboutDiaz", &Self::bTalkedToBartenderAboutDiaz);
    type.Field("bTalkedToBartenderAboutLocation", &Self::bTalkedToBartenderAboutLocation);
    type.Field("bOneOrMoreOptionsWithBartender", &Self::bOneOrMoreOptionsWithBartender);
    type.Field("bTalkedToPianistAboutAlcoholDelivery", &Self::bTalkedToPianistAboutAlcoholDelivery);
    type.Field("bFoundIDTracker", &Self::bFoundIDTracker);
    type.Field("bSolvedDiazEscapeCorrectly", &Self::bSolvedDiazEscapeCorrectly);
    type.Field("bCaseSheetSubmitted", &Self::bCaseSheetSubmitted);
    type.Field("bCanEndScene", &Self::bCanEndScene);
    type.Field("bTrainSpawned", &Self::bTrainSpawned);
    // Conditions may name these, but no step sets them.
    type.Field("bFirstReceptionistDialogOver", &Self::bFirstReceptionistDialogOver);
    type.Field("bTalkedToPianist", &Self::bTalkedToPianist);
    type.Field("bTalkedToSaitoOutside", &Self::bTalkedToSaitoOutside);
    type.Field("bInvestigatedVehicleTracker", &Self::bInvestigatedVehicleTracker);
    type.Field("bFoundWhiskey", &Self::bFoundWhiskey);
    type.Field("bBartenderBetweenDialogs", &Self::bBartenderBetweenDialogs);
    type.Field("bFoundLobbyCamera", &Self::bFoundLobbyCamera);
    type.Field("bFoundCameraFootage", &Self::bFoundCameraFootage);
    type.Field("bBartenderConfessed", &Self::bBartenderConfessed);
    type.Field("bTalkedToGuardAboutCameraFootage", &Self::bTalkedToGuardAboutCameraFootage);
    type.Field("bTalkedToBartenderAboutWhiskey", &Self::bTalkedToBartenderAboutWhiskey);
    type.Field("bTalkedToBartenderAboutCameras", &Self::bTalkedToBartenderAboutCameras);
    type.Field("bTalkedToReceptionistAboutCameras", &Self::bTalkedToReceptionistAboutCameras);
    type.Field("bTalkedToReceptionistAboutWhiskey", &Self::bTalkedToReceptionistAboutWhiskey);
    type.Field("bTalkedToReceptionistAboutEverything", &Self::bTalkedToReceptionistAboutEverything);
    type.Field("bTalkedToPianistAboutWhiskey", &Self::bTalkedToPianistAboutWhiskey);
    type.Field("bTalkedToGuardAboutConfession", &Self::bTalkedToGuardAboutConfession);
    type.Field("bAskedGuardAboutSmugglers", &Self::bAskedGuardAboutSmugglers);
    type.Field("bAskedGuardAboutCar", &Self::bAskedGuardAboutCar);
    type.Field("bFinishedAllDialogs", &Self::bFinishedAllDialogs);
    type.Field("bFinishedHotel", &Self::bFinishedHotel);
    type.Field("bMinigameCorrect", &Self::bMinigameCorrect);
  }

 private:
  void InitializeScene() override {
    SetHeartRate(80);
    investigationController->SetPreventInvestigationMode(false);
    SetCollider("LowerDoor", false);
    // GaryGoesDownstairs destroys the same object if it finds it, so here it may be gone already.
    if (const auto cordon = FindObject("CDIBlocker")) cordon->Destroy();

    npcReceptionist = Cast::Receptionist();
    npcBartender = Cast::Bartender();
    npcGary = Cast::Gary();
    npcSaito = Cast::Saito();
    npcGuard = Cast::Guard();
    npcPianist = Cast::Pianist();
    npcReceptionist->SetNextDialog(Dialog::I_4_Receptionist_interrogation);
    npcBartender->SetNextDialog(Dialog::I_4_Bartender_interrogation);
    // The spot Gary was walking to at the end of the first half. Placing him here makes his
    // position independent of whether he got there.
    TeleportToTarget(npcGary, 8);
    npcGary->SetNextDialog(Dialog::I_4_Gary_waiting2);
    Cast::Holloway()->SetNextDialog(Dialog::I_4_Holloway_final);
    npcSaito->SetNextDialog(Dialog::I_4_Saito_lobby);
    TeleportSaitoInside();
    npcGuard->SetNextDialog(Dialog::I_4_Guard_interrogation);
    npcPianist->SetNextDialog(Dialog::I_4_Pianist_interrogation);
    // Started as a routine of its own because this method cannot wait, and the piano must not
    // start before the pianist is seated.
    StartRoutine(SeatPianist());
  }

  Routine SeatPianist() {
    co_await npcPianist->SitDown();
    npcPianist->PlayPiano();
  }

  // --- Saito's briefing and the tracker

  void DeclareBriefing() {
    SceneEvent("I-4_BoytsHotel", &Self::SceneIntro);
    SceneEvent("saito-send-case", [] { return SendCaseToPlayer(Cast::Saito()); });
    // Old objectives go first, then the two new ones are added and announced with a single
    // message. Their ids must match those that FoundVehicleTracker and AllDialogsFinishedCheck
    // complete later.
    InstantEvent("talked-to-saito-in-lobby", [this] {
      npcSaito->SetNextDialog(Dialog::I_4_Saito_waiting_1);
      FindEvenInactive<CasesPanel>()->addNewCase(kCase);
      objectiveManager->RemoveAllObjectives();
      objectiveManager->AddObjective("objective.investigate-car-tracker", false);
      objectiveManager->AddObjective("objective.talk-to-staff", false);
      objectiveManager->ShowDefaultObjectivesAddedMessage();
    });
    InstantEvent("teleport-saito-inside", [this] { TeleportSaitoInside(); });
    SceneEvent("found-vehicle-tracker", &Self::FoundVehicleTracker);
  }

  // The marker covers the opening shot on target 31 and the move to the player. It is removed
  // before Saito's dialog starts.
  Routine SceneIntro() {
    AddCutsceneMarker();
    OpeningCutscene(NpcTarget(31), 0);
    co_await NextFrame();
    OpenOnPlayer();
    co_await Seconds(1);
    RemoveCutsceneMarker();
    npcSaito->LoadAndStartDialog();
  }

  void TeleportSaitoInside() { PlaceFacingLeft(npcSaito, 29); }

  Routine FoundVehicleTracker() {
    // The exchange raises the flag and hands back its old value. The first find gets false and
    // dispatches the check, which already sees the flag up; looking again gets true and only shows
    // the close-up.
    if (!std::exchange(bFoundIDTracker, true)) DispatchSceneEvent("all-dialogs-finished-check");
    const auto closeUp = FindEvenInactive<ForegroundItem>();
    // The item may be inactive when found, so it is switched on and given a frame before its panel
    // is shown.
    closeUp->object.SetActive(true);
    co_await NextFrame();
    closeUp->ShowForegroundPanel(1);
    objectiveManager->ObjectiveCompleted("objective.investigate-car-tracker");
  }

  // --- The four interrogations

  /// Declares one witness's questions, each an event and the bool that it sets.
  void Questions(int& count, bool& askedAny, std::initializer_list<std::pair<const char*, bool*>> questions) {
    for (const auto& question : questions) {
      // The handler outlives this call. count and askedAny must therefore refer to members of the
      // director, and the pointer to the question's own bool is copied because the list is gone
      // when the loop ends.
      InstantEvent(question.first, [&count, &askedAny, asked = question.second] {
        *asked = askedAny = true;
        // Counts firings. The thresholds below equal the number of different questions asked only
        // as long as each event fires once.
        ++count;
      });
    }
  }

  // Gives 2 until the guard has been asked about the tracker, then 3. A witness who was finished
  // with 2 questions is therefore unfinished again afterwards; "dialog-with-guard-over" brings the
  // matching dialog back.
  int QuestionsOpenToStaff() const { return bTalkedToGuardAboutTracker ? kAllQuestions : kAllQuestions - 1; }

  void DeclarePianist() {
    Questions(nrOfOptionsWithPianist, bOneOrMoreOptionsWithPianist,
              {{"talked-to-pianist-about-diaz", &bTalkedToPianistAboutDiaz},
               {"talked-to-pianist-about-his-location", &bTalkedToPianistAboutHisLocation},
               {"talked-to-pianist-about-trackers", &bTalkedToPianistAboutTrackers}});
    // The limit is fixed at 2 and does not move with the guard's answer, unlike in the bartender's
    // gate: 0 or 1 gives branch 1, 2 or 3 gives branch 2.
    Gate("check-pianist-dialog", [this] { return nrOfOptionsWithPianist < 2 ? 1 : 2; });
    SceneEvent("talked-to-pianist", &Self::TalkedToPianist);
    SceneEvent("found-whiskey", &Self::FoundWhiskey);
    SceneEvent("pianist-backyard-over", &Self::PianistBackyardOver);
  }

  Routine TalkedToPianist() {
    // With 2 questions asked and the guard not yet heard on the tracker, 2 >= 2 sends the pianist
    // to the waiting dialog. Once the guard has been asked, the same 2 falls short of 3 and the
    // dialog stays as it is.
    if (nrOfOptionsWithPianist >= QuestionsOpenToStaff()) npcPianist->SetNextDialog(Dialog::I_4_Pianist_waiting);
    // Uses the full number, because the central check cannot pass with fewer than 3.
    if (nrOfOptionsWithPianist >= kAllQuestions) DispatchSceneEvent("all-dialogs-finished-check");
    co_await NextFrame();
    npcGary->SrNpcSprite()->sortingLayer = "MG/middle";
    npcGary->lockRenderLayer = false;
    // Happens after every talk with the pianist, whatever the count.
    TeleportToTarget(npcGary, 3);
    npcGary->Get<Collider>()->SetEnabled(true);
  }

  // The door opens in both directions; the argument only decides whether the yard light is on. It
  // goes on when the pianist comes out and off when he goes back in.
  static void OpenBackExit(bool yardLight) {
    OpenSideDoor("Side Door back exit");
    Named("Motion Detector backyard").Get<Light2D>()->SetEnabled(yardLight);
  }

  Routine FoundWhiskey() {
    constexpr float kAboveLowYard = 0.65f;
    // After the sheet is in, the pianist has his closing dialog, and this scene would overwrite
    // it.
    if (bCaseSheetSubmitted) co_return;
    AddCutsceneMarker();
    // Not awaited. The piano sound is switched off in the same step, so it does not play on
    // without him.
    npcPianist->StandUp();
    Named("Amb_Hotel_Piano").SetActive(false);
    // Set now but started further down, when the pianist has come out into the yard.
    npcPianist->SetNextDialog(Dialog::I_4_Pianist_backyard);
    co_await NextFrame();

    camera->BeginSchedule().PanSmoothWithDuration(3, 6).Execute();
    audio->PlayWithIntro(Channel::Music1, Mx().ac_mx_getting_by_intro, Mx().ac_mx_getting_by_loop);
    player->Stop();
    // Picks the route by height. At y = 0.7 the player goes straight to 36; at 0.65 or lower the
    // way leads through 30 and 32 first.
    if (player->Position().y > kAboveLowYard) {
      co_await player->WalkTo(36);
      player->LookToTheRight();
    } else {
      co_await player->WalkToMultiple({30, 32, 36});
    }
    co_await player->KneelExamine();

    // Puts him at the back exit before the door opens, so he seems to come from inside.
    TeleportToTarget(npcPianist, 23);
    OpenBackExit(true);
    co_await npcPianist->WalkTo(25);
    npcPianist->Stop();
    co_await Seconds(0.25);
    npcPianist->LoadAndStartDialog();
    co_await Seconds(0.25);
    npcPianist->Smoke();
    // Ends the kneeling that KneelExamine began, after the pianist has started to talk and smoke.
    co_await player->FinishGesture();
    player->LookToTheLeft();
    co_await Seconds(0.5);
    co_await player->WalkTo(32);
    RemoveCutsceneMarker();
  }

  Routine PianistBackyardOver() {
    AddCutsceneMarker();
    // Finishes the smoking gesture from FoundWhiskey before he moves again.
    co_await npcPianist->FinishGesture();
    // Decides whether he can still be questioned in the lobby. With 2 asked, he is done while the
    // guard's tracker answer is missing, but goes back to the interrogation once it is known.
    const bool nothingLeftToAsk = nrOfOptionsWithPianist >= QuestionsOpenToStaff();
    npcPianist->SetNextDialog(nothingLeftToAsk ? Dialog::I_4_Pianist_waiting : Dialog::I_4_Pianist_interrogation);
    // One of the conditions of the central check, so it has to be set before the dispatch below.
    bTalkedToPianistAboutAlcoholDelivery = true;
    co_await Seconds(0.5);

    npcPianist->Stop();
    npcPianist->LookToTheLeft();
    DispatchSceneEvent("all-dialogs-finished-check");
    co_await npcPianist->WalkTo(35);
    // Releases the camera from the pan that FoundWhiskey started.
    camera->FollowPlayer();
    co_await Seconds(0.25);
    co_await npcPianist->Interact();
    OpenBackExit(false);
    // The player is free from here on, while the pianist walks inside by himself and is then moved
    // to target 26.
    RemoveCutsceneMarker();
    co_await Seconds(0.25);
    co_await npcPianist->WalkTo(23);
    TeleportToTarget(npcPianist, 26);
  }

  void DeclareReceptionist() {
    Questions(nrOfOptionsWithReceptionist, bOneOrMoreOptionsWithReceptionist,
              {{"talked-to-receptionist-about-diaz", &bTalkedToReceptionistAboutDiaz},
               {"talked-to-receptionist-about-his-location", &bTalkedToReceptionistAboutHisLocation},
               {"talked-to-receptionist-about-tracker", &bTalkedToReceptionistAboutTracker}});
    // All 3 questions count here from the start, since none of them depends on the guard.
    Gate("check-receptionist-dialog", [this] { return nrOfOptionsWithReceptionist < kAllQuestions ? 1 : 2; });
    InstantEvent("dialog-with-receptionist-over", [this] {
      // Until all 3 are asked, the interrogation dialog stays in place and can be opened again.
      if (nrOfOptionsWithReceptionist < kAllQuestions) return;
      npcReceptionist->SetNextDialog(Dialog::I_4_Receptionist_final);
      DispatchSceneEvent("all-dialogs-finished-check");
    });
  }

  void DeclareGuard() {
    Questions(nrOfOptionsWithGuard, bOneOrMoreOptionsWithGuard,
              {{"talked-to-guard-about-tracker", &bTalkedToGuardAboutTracker},
               {"talked-to-guard-about-diaz", &bTalkedToGuardAboutDiaz},
               {"talked-to-guard-about-his-location", &bTalkedToGuardAboutHisLocation}});
    Gate("check-guard-dialog", [this] { return nrOfOptionsWithGuard < kAllQuestions ? 1 : 2; });
    // Two separate effects: the first closes the guard's own questioning at 3, the second follows
    // from the tracker question alone. With only that one asked, the count is 1, so the guard
    // stays open while the other two are reopened.
    InstantEvent("dialog-with-guard-over", [this] {
      if (nrOfOptionsWithGuard >= kAllQuestions) {
        npcGuard->SetNextDialog(Dialog::I_4_Guard_waiting);
        DispatchSceneEvent("all-dialogs-finished-check");
      }
      if (!bTalkedToGuardAboutTracker) return;
      // Puts the interrogation back for a witness who may already be on the waiting dialog after 2
      // questions. One who has answered the tracker question is left alone.
      if (!bTalkedToBartenderAboutVehicleTracker) npcBartender->SetNextDialog(Dialog::I_4_Bartender_interrogation);
      if (!bTalkedToPianistAboutTrackers) npcPianist->SetNextDialog(Dialog::I_4_Pianist_interrogation);
    });
  }

  void DeclareBartender() {
    Questions(nrOfOptionWithBartender, bOneOrMoreOptionsWithBartender,
              {{"talked-to-bartender-about-vehicle-tracker", &bTalkedToBartenderAboutVehicleTracker},
               {"talked-to-bartender-about-diaz", &bTalkedToBartenderAboutDiaz},
               {"talked-to-bartender-about-location", &bTalkedToBartenderAboutLocation}});
    // Moves with the guard's answer. A count of 2 gives branch 2 before the tracker question and
    // branch 1 after it, until the third question is asked.
    Gate("check-bartender-dialog", [this] { return nrOfOptionWithBartender < QuestionsOpenToStaff() ? 1 : 2; });
    InstantEvent("dialog-with-bartender-over", [this] {
      if (nrOfOptionWithBartender < QuestionsOpenToStaff()) return;
      npcBartender->SetNextDialog(Dialog::I_4_Bartender_waiting_1);
      // Before the guard's tracker answer, getting this far can mean only 2 questions, which is
      // too few for the check.
      if (bTalkedToGuardAboutTracker) DispatchSceneEvent("all-dialogs-finished-check");
    });
  }

  // --- The case sheet and the confession

  void DeclareVerdict() {
    // Every step that can supply a missing piece dispatches this, so the pieces may come in any
    // order.
    InstantEvent("all-dialogs-finished-check", [this] { AllDialogsFinishedCheck(); });
    SceneEvent("case-sheet-submitted", &Self::CaseSheetSubmitted);
    // The guard gives 1 and the receptionist 3. Every other name falls to 2, the bartender and the
    // pianist included.
    Gate("name-of-person", [] {
      const std::string& named = FindEvenInactive<CaseEvaluation>()->nameOfPerson;
      return named == CaseAnswer(kCase, 0, "guard") ? 1 : named == CaseAnswer(kCase, 0, "receptionist") ? 3 : 2;
    });
    SceneEvent("start-bartender-confession", &Self::StartBartenderConfession);
    // The tests run in order, so the guard's answer wins: with both flags up the result is 1, with
    // only the delivery known it is 2, and with neither it is 3.
    Gate("confession-dialog-1", [this] {
      return bTalkedToGuardAboutHisLocation ? 1 : bTalkedToPianistAboutAlcoholDelivery ? 2 : 3;
    });
    Gate("confession-dialog-2", [this] { return bTalkedToPianistAboutAlcoholDelivery ? 1 : 2; });
    // Kept in gameState and not in a field here, so it does not depend on this director.
    InstantEvent("protected-bartender", [this] { gameState->bProtectedBartender = true; });
    InstantEvent("bartender-confessed", [this] {
      // Takes back the close view from StartBartenderConfession, whose music on Music2 is faded
      // out below.
      ZoomAndFollowPlayer(ZoomLevel::Normal, 3);
      npcBartender->SetNextDialog(Dialog::I_4_Bartender_final);
      npcGary->SetNextDialog(Dialog::I_4_Gary_sheet_correct);
      objectiveManager->SetLocalizedObjective("objective.talk-to-gary");
      audio->FadeOutAndStop(Channel::Music2, 10);
    });
  }

  void AllDialogsFinishedCheck() {
    // The receptionist need not be heard, so this may be asked again after it has passed.
    const bool staffHeard =
        std::min({nrOfOptionWithBartender, nrOfOptionsWithPianist, nrOfOptionsWithGuard}) >= kAllQuestions;
    if (!staffHeard || !bTalkedToPianistAboutAlcoholDelivery || !bFoundIDTracker) return;
    // Reached only when everything is known, so a failed check leaves the flag down. The first
    // pass gets false and goes on; later ones get true and stop, which keeps the objective from
    // being added twice.
    if (std::exchange(sheetIsDue, true)) return;
    objectiveManager->ObjectiveCompleted("objective.talk-to-staff");
    objectiveManager->AddObjective("objective.submit-sheet", true);
    FindEvenInactive<CasesPanel>()->SetCaseReadyForSubmission(kCase);
  }

  // The branch depends only on the name on the sheet. The sheet is final in either case: the
  // witnesses go to their closing dialogs and the bool at the end shuts off the whiskey scene.
  Routine CaseSheetSubmitted() {
    co_await NextFrame();
    const auto evaluation = FindEvenInactive<CaseEvaluation>();
    evaluation->EvaluateCase(kCase);
    if (evaluation->nameOfPerson == CaseAnswer(kCase, 0, "bartender")) {
      // Sets two flags at once: the field for conditions within this scene, and the one in
      // gameState that picks the train's destination.
      bSolvedDiazEscapeCorrectly = gameState->bSolvedDiazEscape = true;
      ++gameState->investigationScore;
      npcBartender->SetNextDialog(Dialog::I_4_Bartender_confession);
      objectiveManager->SetLocalizedObjective("objective.talk-to-the-bartender");
    } else {
      npcGary->SetNextDialog(Dialog::I_4_Gary_sheet_incorrect);
      npcBartender->SetNextDialog(Dialog::I_4_Bartender_waiting_1);
      objectiveManager->SetLocalizedObjective("objective.talk-to-gary");
    }
    npcGuard->SetNextDialog(Dialog::I_4_Guard_waiting);
    npcPianist->SetNextDialog(Dialog::I_4_Pianist_waiting);
    npcReceptionist->SetNextDialog(Dialog::I_4_Receptionist_final);
    bCaseSheetSubmitted = true;
  }

  Routine StartBartenderConfession() {
    CloseInOn(7, 5);
    audio->FadeOutAndStop(Channel::Music1, 4);
    // One second shorter than the fade on Music1, so the old music is still dying away when the
    // new one sets in on Music2.
    co_await Seconds(3);
    audio->PlayWithIntro(Channel::Music2, Mx().ac_mx_montage_intro, Mx().ac_mx_montage_loop);
    co_await NextFrame();
  }

  // --- To the train

  void DeclareDeparture() {
    InstantEvent("gary-and-dize-look-to-saito", [this] {
      npcGary->LookToTheRight();
      player->LookToTheRight();
    });
    SceneEvent("gary-lets-go", &Self::GaryLetsGo);
    // Passes on bCanEndScene, which GaryLetsGo raises, and bTrainSpawned. The event name given
    // here must be the one declared next, since that is the ride itself.
    InstantEvent("scene-end-train",
                 [this] { SpawnOutgoingTrainOnce(bCanEndScene, bTrainSpawned, "train-to-canal-or-lp", 0, 0); });
    SceneEvent("train-to-canal-or-lp",
               [this] { return RideTo(gameState->bSolvedDiazEscape ? StorySceneId::I5 : StorySceneId::I6_1, 3); });
  }

  Routine GaryLetsGo() {
    npcGary->SetNextDialog(Dialog::I_4_Gary_final);
    // Set through its name in Describe. It comes before the objective, so the train is allowed by
    // the time the player is told to board.
    SetBool("bCanEndScene", true);
    objectiveManager->SetLocalizedObjective("objective.enter-train");
    co_await NextFrame();
    FindEvenInactive<ObjectiveArrow>()->object.SetActive(true);
  }

  Ref<NpcController> npcReceptionist, npcBartender, npcGary, npcSaito, npcGuard, npcPianist;
  // Raised only by the handlers that Questions declares and never lowered.
  int nrOfOptionsWithPianist = 0, nrOfOptionsWithReceptionist = 0, nrOfOptionsWithGuard = 0,
      nrOfOptionWithBartender = 0;

  bool bTalkedToPianistAboutDiaz = false;
  bool bTalkedToPianistAboutHisLocation = false;
  bool bTalkedToPianistAboutTrackers = false;
  // The four bOneOrMore flags go up with the first question to that witness, whichever it is.
  bool bOneOrMoreOptionsWithPianist = false;
  bool bTalkedToReceptionistAboutDiaz = false;
  bool bTalkedToReceptionistAboutHisLocation = false;
  bool bTalkedToReceptionistAboutTracker = false;
  bool bOneOrMoreOptionsWithReceptionist = false;
  // The one answer that changes other talks: it raises QuestionsOpenToStaff from 2 to 3.
  bool bTalkedToGuardAboutTracker = false;
  bool bTalkedToGuardAboutDiaz = false;
  bool bTalkedToGuardAboutHisLocation = false;
  bool bOneOrMoreOptionsWithGuard = false;
  bool bTalkedToBartenderAboutVehicleTracker = false;
  bool bTalkedToBartenderAboutDiaz = false;
  bool bTalkedToBartenderAboutLocation = false;
  bool bOneOrMoreOptionsWithBartender = false;
  bool bTalkedToPianistAboutAlcoholDelivery = false;
  bool bFoundIDTracker = false;
  bool bSolvedDiazEscapeCorrectly = false;
  bool bCaseSheetSubmitted = false;
  bool bCanEndScene = false;
  bool bTrainSpawned = false;
  // Set once by AllDialogsFinishedCheck and not cleared, so the sheet falls due a single time.
  bool sheetIsDue = false;
  // Named by conditions only.
  bool bFirstReceptionistDialogOver = false;
  bool bTalkedToPianist = false;
  bool bTalkedToSaitoOutside = false;
  bool bInvestigatedVehicleTracker = false;
  bool bFoundWhiskey = false;
  bool bBartenderBetweenDialogs = false;
  bool bFoundLobbyCamera = false;
  bool bFoundCameraFootage = false;
  bool bBartenderConfessed = false;
  bool bTalkedToGuardAboutCameraFootage = false;
  bool bTalkedToBartenderAboutWhiskey = false;
  bool bTalkedToBartenderAboutCameras = false;
  bool bTalkedToReceptionistAboutCameras = false;
  bool bTalkedToReceptionistAboutWhiskey = false;
  bool bTalkedToReceptionistAboutEverything = false;
  bool bTalkedToPianistAboutWhiskey = false;
  bool bTalkedToGuardAboutConfession = false;
  bool bAskedGuardAboutSmugglers = false;
  bool bAskedGuardAboutCar = false;
  bool bFinishedAllDialogs = false;
  bool bFinishedHotel = false;
  bool bMinigameCorrect = false;
};

}  // namespace

// Gives the registry access to a class that is otherwise local to this file.
void AddSceneDirector_I4_2(TypeRegistry& types) { types.Add<SceneDirector_I4_2>(); }

}  // namespace sorvane
