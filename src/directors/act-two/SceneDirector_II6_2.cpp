// After the speech: the chief's reasons, the prisoners, and the pin board that holds Moore's motive.
#include "communicator/CaseAnswers.h"
#include "communicator/CasesPanel.h"
#include "directors/Headquarters.h"
#include "directors/Staging.h"
#include "persistence/GameCell.h"
#include "ui/ForegroundItem.h"

namespace sorvane {
namespace {

// Runs the headquarters scene as a set of named events, each changing flags, dialogs, objectives
// and music, with gates that turn the flags into numbered dialog branches. Gary's second dialog
// leads to the motive case, and the end of his status talk unlocks the pin board and the first
// prisoner. Opening evidence and finishing a prisoner's talk both lead to SawAllEvidenceCheck,
// which makes the case sheet ready once nothing is left to do. Handing in the sheet and a last
// talk with Gary then set bCanEndScene, which the outgoing train depends on.
class SceneDirector_II6_2 : public HeadquartersDirector {
  using Self = SceneDirector_II6_2;

 public:
  SceneDirector_II6_2()
      : HeadquartersDirector({.id = StorySceneId::II6_2,
                              .name = "scenes.II6_2.name",
                              .place = "scenes.II6.place",
                              .date = "scenes.II6_2.date",
                              .timeOfDay = TimeOfDay::Dawn}) {
    SceneEvent(kHeadquarters, &Self::SceneIntro);
    // Zooms in and halves the music for the talk; FinishedChiefOfficeTalk brings both back over
    // the same five seconds.
    InstantEvent("started-chief-office-talk", [this] {
      ZoomAndFollowPlayer(ZoomLevel::Close, 5);
      audio->FadeTo(Channel::Music1, 0.3f, 5);
    });
    SceneEvent("finished-chief-office-talk", &Self::FinishedChiefOfficeTalk);
    InstantEvent("asked-chief-about-cox", [this] { CountQuestion(bAskedChiefAboutCox); });
    InstantEvent("increase-chief-standing", [this] { ++gameState->standingWithChief; });
    InstantEvent("asked-chief-about-reasons", [this] { CountQuestion(bAskedChiefAboutReasons); });
    InstantEvent("started-gary-post-retirement-dialog", [this] { audio->FadeTo(Channel::Music1, 0.3f, 5); });
    SceneEvent("second-gary-dialog-over", &Self::SecondGaryDialogOver);
    SceneEvent("start-motive-case", &Self::StartMotiveCase);
    SceneEvent("status-quo-dialog-over", &Self::StatusQuoDialogOver);
    // The flag goes in by reference, so one helper serves all three bios. The Cox bio below uses
    // another call and sets no flag, so the evidence check does not wait for it.
    InstantEvent("open-moore-bio", [this] { ShowEvidence(4, bFoundMooreBio); });
    InstantEvent("open-evelyn-bio", [this] { ShowEvidence(5, bFoundEvelynBio); });
    InstantEvent("open-bank-account", [this] { ShowEvidence(6, bFoundBankAccount); });
    InstantEvent("open-cox-bio", [this] { foregroundItem->ShowItemInForeground(2); });
    SceneEvent("started-cox-interrogation", &Self::StartedCoxInterrogation);
    SceneEvent("talked-to-cox", &Self::TalkedToCox);
    SceneEvent("interrogate-boyt", &Self::InterrogateBoyt);
    InstantEvent("told-boyt-about-message", [this] { bToldBoytAboutMessage = true; });
    // This flag and the next go to gameState because the market scene's gates read them.
    // bToldBoytAboutMessage stays a member, as its gate belongs to this scene.
    InstantEvent("delivered-message", [this] { gameState->bDeliveredMessageToBoyt = true; });
    InstantEvent("got-message-from-boyt", [this] { gameState->bGotMessageFromBoyt = true; });
    SceneEvent("talked-to-boyt", &Self::TalkedToBoyt);
    SceneEvent("saw-all-evidence-check", &Self::SawAllEvidenceCheck);
    SceneEvent("ready-for-case-sheet", &Self::ReadyForCaseSheet);
    SceneEvent("case-sheet-submitted", &Self::SubmittedMooresMotive);
    SceneEvent("wrapped-up-with-gary", &Self::WrappedUpWithGary);
    // The event name passed here is the one bound just below to the ride to II7, so the two
    // strings must stay equal.
    InstantEvent("scene-end-train",
                 [this] { SpawnOutgoingTrainOnce(bCanEndScene, bTrainSpawned, "train-to-bomb-threat-3", 10, 20); });
    SceneEvent("train-to-bomb-threat-3", [this] { return RideTo(StorySceneId::II7, 3); });

    Gate("solved-bannys-murder", [this] { return gameState->bSolvedBannysMurdererCorrectly ? 1 : 2; });
    // Branch numbers follow no common yes or no order: a caught Cox gives 2 here but 1 in
    // got-cox-or-not. Check the dialog's branches before changing a number.
    Gate("caught-cox", [this] { return gameState->bGotCox ? 2 : 1; });
    Gate("suspected-moore", [this] { return gameState->bSolvedAdSpot || gameState->bSuspectedCox ? 1 : 2; });
    // The capture is tested first, so a caught Cox gives 1 whatever bCoxBurnedDown says; 3 means
    // neither happened.
    Gate("got-cox-or-not", [this] { return gameState->bGotCox ? 1 : gameState->bCoxBurnedDown ? 2 : 3; });
    // The conditional binds more loosely than ||, so either failing value gives 2. A score of 3
    // with a standing of 1 gives 1, while a score of 5 with a standing of 0 gives 2.
    Gate("check-status-with-chief",
         [this] { return gameState->investigationScore < 3 || gameState->standingWithChief <= 0 ? 2 : 1; });
    Gate("check-nr-of-options-with-chief", [this] { return nrOfOptionsWithChief < 2 ? 1 : 2; });
    Gate("told-boyt-about-message", [this] { return bToldBoytAboutMessage ? 1 : 2; });
    Gate("got-message", [this] { return gameState->bToldZoraToDeliverMessage ? 1 : 2; });
  }

  // Registers the members under strings that equal their names. WrappedUpWithGary sets
  // bCanEndScene through such a string, so a rename must change the member, this entry and that
  // call together.
  static void Describe(Type<Self>& type) {
    type.Base<SceneDirectorCommons>();
    type.Field("bFoundEvelynBio", &Self::bFoundEvelynBio);
    type.Field("bFoundBankAccount", &Self::bFoundBankAccount);
    type.Field("bFoundMooreBio", &Self::bFoundMooreBio);
    type.Field("bGotMessageForBoyt", &Self::bGotMessageForBoyt);
    type.Field("bToldBoytAboutMessage", &Self::bToldBoytAboutMessage);
    type.Field("bCompletedPinBoard", &Self::bCompletedPinBoard);
    type.Field("bTalkedToCox", &Self::bTalkedToCox);
    type.Field("bTalkedToBoyt", &Self::bTalkedToBoyt);
    type.Field("bAskedChiefAboutCox", &Self::bAskedChiefAboutCox);
    type.Field("bAskedChiefAboutReasons", &Self::bAskedChiefAboutReasons);
    type.Field("bListenedInOnAg", &Self::bListenedInOnAg);
    type.Field("bAskedAtLeastOneOption", &Self::bAskedAtLeastOneOption);
    type.Field("bCanEndScene", &Self::bCanEndScene);
    type.Field("bTrainSpawned", &Self::bTrainSpawned);
  }

 private:
  // The market scene evaluates the sheet under the same id, so both constants must change
  // together.
  static constexpr const char* kMotiveCase = CaseId("moores-motive");

  void InitializeScene() override {
    SetHeartRate(84);
    PlaceFacingRight(Cast::Caulroy(), 15);
    Cast::Caulroy()->SetNextDialog(Dialog::II_6_Caulroy_final);
    Cast::Yeung()->SetNextDialog(Dialog::II_6_Yeung_final);
    TeleportToTarget(Cast::Yeung(), 16);
    // Cox is placed only if he was caught. UnlockCox tests the same flag, so his door and
    // objective stay untouched when the cell is empty.
    if (gameState->bGotCox) {
      Cast::Cox()->SetNextDialog(Dialog::III_2_Cox);
      TeleportToTarget(Cast::Cox(), 33);
      Cast::Cox()->SitDown();
    }
    PlaceFacingRight(Cast::Gary(), 14);
    Cast::Gary()->SetNextDialog(Dialog::II_6_Gary_after_retirement);
    // Boyt sits here only if Banny's murder was solved correctly. StatusQuoDialogOver and
    // SawAllEvidenceCheck use the same condition, so the scene does not wait for a prisoner who is
    // absent.
    if (gameState->bSolvedBannysMurdererCorrectly) {
      Cast::Boyt()->SetNextDialog(Dialog::II_6_Boyt_interrogation);
      PlaceFacingLeft(Cast::Boyt(), 1);
      Cast::Boyt()->SitDown();
    }
    TeleportToTarget(Cast::Saito(), 3);
    Cast::Saito()->SetNextDialog(Dialog::II_6_Saito_final);
    PlaceFacingRight(Cast::Chief(), 13);
    Cast::Chief()->SetNextDialog(Dialog::II_6_Chief_reasons);
    Cast::Chief()->SitDown();
    PlaceFacingRight(Cast::AttorneyGeneral(), 12);
    Cast::AttorneyGeneral()->SetNextDialog(Dialog::II_6_Attorney_final);

    // The lookup includes inactive objects, so it also works while these UI panels are hidden.
    casesPanel = FindEvenInactive<CasesPanel>();
    foregroundItem = FindEvenInactive<ForegroundItem>();
    bListenedInOnAg = gameState->bListenedInOnAG;
    bGotMessageForBoyt = gameState->bToldZoraToDeliverMessage;
    // Keeps the board closed until StatusQuoDialogOver enables it, so its evidence is not open to
    // the player from the start.
    SetPinBoardUsable(false);
  }

  Routine SceneIntro() {
    OpeningCutscene(NpcTarget(11), 4);
    co_await NextFrame();
    OpenOnPlayer();
    audio->PlayWithIntro(Channel::Music1, Mx().ac_mx_developments_calm_start, Mx().ac_mx_developments_calm_loop, 0.6f);
    objectiveManager->RemoveAllObjectives();
    objectiveManager->AddObjective("objective.talk-to-gary", false);
    // Nothing later in this class waits for the chief, so the player can skip this objective and
    // still finish the scene.
    objectiveManager->AddObjective("objective.talk-to-chief-optional", false);
    objectiveManager->ShowDefaultObjectivesAddedMessage();
    co_await ReplaceGlossaryEntry("people/chief", "people/chief-2");
  }

  // --- The chief

  void CountQuestion(bool& asked) {
    // Sets both the flag of the question asked and the shared one. The counter rises on every
    // call, without looking at the old flag, so it counts events: after one question the options
    // gate gives 1, from the second on it gives 2.
    asked = bAskedAtLeastOneOption = true;
    ++nrOfOptionsWithChief;
  }

  Routine FinishedChiefOfficeTalk() {
    ZoomAndFollowPlayer(ZoomLevel::Normal, 5);
    Cast::Chief()->SetNextDialog(Dialog::II_6_Chief_final);
    // Returns to the volume SceneIntro started the track with.
    audio->FadeTo(Channel::Music1, 0.6f, 5);
    objectiveManager->ObjectiveCompleted("objective.talk-to-chief-optional");
    objectiveManager->ShowDefaultObjectivesAddedMessage();
    // With nothing else to wait for, this await is what makes the function a coroutine; without
    // it, the body would have to return a Routine itself. Several short routines here end this way
    // for the same reason.
    co_await NextFrame();
  }

  // --- Gary opens the case

  Routine SecondGaryDialogOver() {
    AddCutsceneMarker();
    // The camera leaves the player here, and this routine does not bring it back;
    // StatusQuoDialogOver restores the follow mode.
    camera->BeginSchedule().PanSmoothWithDuration(13, 5).Execute();
    co_await NextFrame();
    Cast::Gary()->SetNextDialog(Dialog::II_6_Gary_current_status);
    // The walk is not awaited, so Gary starts talking while still on his way. The new dialog must
    // be set before LoadAndStartDialog.
    Cast::Gary()->WalkTo(32);
    Cast::Gary()->LoadAndStartDialog();
    co_await Seconds(0.5);
    player->LookToTheRight();
    RemoveCutsceneMarker();
  }

  Routine StartMotiveCase() {
    // Waits for the delivery to finish, so the case does not show up in the panel before Gary has
    // sent it.
    co_await SendCaseToPlayerBriskly(Cast::Gary());
    casesPanel->addNewCase(kMotiveCase);
    co_await NextFrame();
  }

  Routine StatusQuoDialogOver() {
    audio->FadeTo(Channel::Music1, 0.6f, 5);
    camera->BeginSchedule().FollowPlayer(true).Execute();
    co_await NextFrame();
    Cast::Gary()->SetNextDialog(Dialog::II_6_Gary_waiting_2);
    co_await NextFrame();
    SetPinBoardUsable(true);
    objectiveManager->ObjectiveCompleted("objective.talk-to-gary");
    objectiveManager->AddObjective("objective.look-at-pinboard", false);
    // The prisoners come one after the other. With Boyt present, his door opens now and Cox must
    // wait for TalkedToBoyt; without Boyt, Cox's turn comes at once.
    if (gameState->bSolvedBannysMurdererCorrectly) {
      objectiveManager->AddObjective("objective.talk-to-boyt", false);
      SetCollider(kRightCellDoor, true);
    } else {
      UnlockCox();
    }
    // Shown last, after both branches have added their objectives, so the message comes when the
    // list is complete.
    objectiveManager->ShowDefaultObjectivesAddedMessage();
  }

  void ShowEvidence(int panel, bool& found) {
    foregroundItem->ShowForegroundPanel(panel);
    // Must be set before the dispatch, since the check reads it. The third bio opened, in whatever
    // order, is the one that lets the check pass its first test.
    found = true;
    DispatchSceneEvent("saw-all-evidence-check");
  }

  // --- The prisoners

  void UnlockCox() {
    // Both callers can call this without knowing whether Cox was caught; if he was not, neither
    // door nor objective changes.
    if (!gameState->bGotCox) return;
    SetCollider(kLeftCellDoor, true);
    objectiveManager->AddObjective("objective.talk-to-cox", false);
  }

  Routine StartedCoxInterrogation() {
    CloseInOn(2, 5);
    audio->FadeOutAndStop(Channel::Music1, 3);
    // As long as the fade above, so the tense track starts only once the calm one is gone.
    co_await Seconds(3);
    audio->PlayWithIntro(Channel::Music2, Mx().ac_mx_developments_tense_start, Mx().ac_mx_developments_tense_loop);
  }

  Routine TalkedToCox() {
    // Set ahead of the dispatch at the end, because talking to Cox may be the last thing
    // SawAllEvidenceCheck was waiting for.
    bTalkedToCox = true;
    Cast::Cox()->SetNextDialog(Dialog::III_2_Cox_final);
    ZoomAndFollowPlayer(ZoomLevel::Normal, 5);
    co_await NextFrame();
    audio->FadeOutAndStop(Channel::Music2, 3);
    objectiveManager->ObjectiveCompleted("objective.talk-to-cox");
    objectiveManager->ShowDefaultObjectivesAddedMessage();
    DispatchSceneEvent("saw-all-evidence-check");
  }

  Routine InterrogateBoyt() {
    AddCutsceneMarker();
    audio->FadeOutAndStop(Channel::Music1, 2);
    co_await player->WalkTo(35);
    co_await NextFrame();
    co_await player->TurnOffCamera();
    audio->PlayWithIntro(Channel::Music2, Mx().ac_mx_montage_intro, Mx().ac_mx_montage_loop, 0.5f);
    co_await Seconds(0.25);
    co_await player->WalkTo(2);
    co_await NextFrame();
    player->LookToTheRight();
    // Control comes back before the interrogation; the wait for Boyt's dialog below only delays
    // the zoom out.
    RemoveCutsceneMarker();
    CloseInOn(3, 5);
    co_await WaitForDialog(Cast::Boyt());
    ZoomAndFollowPlayer(ZoomLevel::Normal, 3);
  }

  Routine TalkedToBoyt() {
    bTalkedToBoyt = true;
    audio->FadeOutAndStop(Channel::Music2, 1);
    Cast::Boyt()->SetNextDialog(Dialog::II_6_Boyt_final);
    objectiveManager->ObjectiveCompleted("objective.talk-to-boyt");
    co_await NextFrame();
    // Must run before the message below, so that Cox's objective is already on the list when it
    // appears.
    UnlockCox();
    objectiveManager->ShowDefaultObjectivesAddedMessage();
    DispatchSceneEvent("saw-all-evidence-check");
  }

  // --- The sheet, and the train

  Routine SawAllEvidenceCheck() {
    // The check runs after every piece of evidence and every prisoner, so an early exit is the
    // normal case.
    if (!bFoundBankAccount || !bFoundEvelynBio || !bFoundMooreBio) co_return;
    // std::exchange returns the old value, so the objective is completed on the first full pass
    // and not again on later ones.
    if (!std::exchange(bCompletedPinBoard, true)) {
      objectiveManager->ObjectiveCompleted("objective.look-at-pinboard");
      objectiveManager->ShowDefaultObjectivesAddedMessage();
    }
    // Each half reads as "not here, or already heard". With Cox caught and the murder unsolved,
    // the second half is true from the start, and the sheet waits for bTalkedToCox alone.
    if ((!gameState->bGotCox || bTalkedToCox) && (!gameState->bSolvedBannysMurdererCorrectly || bTalkedToBoyt))
      DispatchSceneEvent("ready-for-case-sheet");
    co_await NextFrame();
  }

  Routine ReadyForCaseSheet() {
    // Another look at the pin board must not reopen a sheet that was handed in.
    if (GameCell::Current()->Cases.GetCaseState(kMotiveCase, GetStorySceneId()) == CaseState::Closed) co_return;
    casesPanel->SetCaseReadyForSubmission(kMotiveCase);
    objectiveManager->SetLocalizedObjective("objective.submit-sheet");
    co_await NextFrame();
  }

  Routine SubmittedMooresMotive() {
    objectiveManager->ObjectiveCompleted("objective.submit-sheet");
    // Adds again the objective StatusQuoDialogOver completed, so that WrappedUpWithGary has an
    // open one to close.
    objectiveManager->AddObjective("objective.talk-to-gary", true);
    Cast::Gary()->SetNextDialog(Dialog::II_6_Gary_wrap_up);
    co_await NextFrame();
  }

  Routine WrappedUpWithGary() {
    // From here on the scene-end-train event can bring the train; until then
    // SpawnOutgoingTrainOnce gets a false flag.
    SetBool("bCanEndScene", true);
    Cast::Gary()->SetNextDialog(Dialog::II_6_Gary_final);
    objectiveManager->ObjectiveCompleted("objective.talk-to-gary");
    objectiveManager->AddObjective("objective.enter-train", true);
    co_await NextFrame();
  }

  bool bFoundEvelynBio = false, bFoundBankAccount = false, bFoundMooreBio = false, bCompletedPinBoard = false;
  bool bGotMessageForBoyt = false, bToldBoytAboutMessage = false;
  bool bTalkedToCox = false, bTalkedToBoyt = false;
  bool bAskedChiefAboutCox = false, bAskedChiefAboutReasons = false, bAskedAtLeastOneOption = false;
  bool bListenedInOnAg = false;
  int nrOfOptionsWithChief = 0;
  bool bCanEndScene = false, bTrainSpawned = false;
  Ref<CasesPanel> casesPanel;
  Ref<ForegroundItem> foregroundItem;
};

}  // namespace

// The class sits in an unnamed namespace, so other source files can reach it only through this
// function.
void AddSceneDirector_II6_2(TypeRegistry& types) { types.Add<SceneDirector_II6_2>(); }

}  // namespace sorvane
