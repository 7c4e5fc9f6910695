// The first night at headquarters: the minister's dinner guests, the chief, and the description of the killer.
#include "communicator/CaseAnswers.h"
#include "communicator/CasesPanel.h"
#include "directors/Headquarters.h"
#include "directors/Staging.h"

namespace sorvane {
namespace {

// Stages an evening at headquarters as a chain of named events. Arrival and Saito's talk lead to
// Dyson and Kim, and the end of their talk sets bTalkedToCEOs, without which the scene in the
// chief's office does not play. The chief then walks with Dize to the briefing, after which the
// case sheet is made ready for submission and end-scene rides on to I8. The steps set the dialogs
// and objectives for those that follow, so their order matters. Cast members are looked up where
// they are needed instead of being stored.
class SceneDirector_I7 : public HeadquartersDirector {
  using Self = SceneDirector_I7;

 public:
  SceneDirector_I7()
      : HeadquartersDirector({.id = StorySceneId::I7,
                              .name = "scenes.I7.name",
                              .place = "scenes.I7.place",
                              .date = "scenes.I7.date",
                              .timeOfDay = TimeOfDay::Night}) {
    SceneEvent(kHeadquarters, &Self::SceneIntro);
    // Lowered for the talk; TalkedToSaito brings it back up to 0.6.
    InstantEvent("started-saito-talk", [this] { audio->FadeTo(Channel::Music1, 0.3f, 2); });
    SceneEvent("talked-to-saito", &Self::TalkedToSaito);
    SceneEvent("ceos-talk", &Self::StartCEOsTalk);
    SceneEvent("dize-walk-between-ceos", &Self::DizeWalkBetweenCeos);
    InstantEvent("dize-look-at-dyson", [this] { player->LookToTheLeft(); });
    SceneEvent("dize-look-at-kim", &Self::DizeLookAtKim);
    SceneEvent("dize-connect-with-ceos", &Self::DizeConnectWithCEOs);
    InstantEvent("asked-about-enemies", [this] { bAskedCEOsAboutEnemies = bSelectedAtLeastOneChoice = true; });
    InstantEvent("asked-about-behavior", [this] { bAskedCEOsAboutBehavior = bSelectedAtLeastOneChoice = true; });
    InstantEvent("asked-about-dinner", [this] { bAskedCEOsAboutDinner = bSelectedAtLeastOneChoice = true; });
    SceneEvent("talked-to-ceos", &Self::TalkedToCEOS);
    SceneEvent("enter-chiefs-office", &Self::EnterChiefsOffice);
    SceneEvent("ready-for-meeting", &Self::DestroyOfficeBlocker);
    SceneEvent("chief-dize-walk-to-briefing", &Self::ChiefDizeWalkToBriefing);
    SceneEvent("briefing-over", &Self::BriefingOver);
    SceneEvent("case-sheet-submitted", &Self::CaseSheetSubmitted);
    SceneEvent("end-scene", [this] { return RideTo(StorySceneId::I8, 1); });

    Gate("told-gary-about-chief", [this] { return gameState->bToldGaryAboutChief ? 1 : 2; });
    Gate("talked-to-sheila-check", [this] { return gameState->bTalkedToSheila ? 1 : 2; });
    // Gives 2 only when all three topics have been asked. With enemies and dinner asked but not
    // behavior, it is still 1.
    Gate("ceo-options-left",
         [this] { return bAskedCEOsAboutBehavior && bAskedCEOsAboutDinner && bAskedCEOsAboutEnemies ? 2 : 1; });
    // Either way of getting the id counts: sent as correct, or worked out with Quinn in I6_3.
    Gate("found-boat-id", [this] { return gameState->bSentCorrectBoatID || gameState->bSolvedBoatMystery ? 1 : 2; });
    Gate("solved-diaz-escape", [this] { return gameState->bSolvedDiazEscape ? 1 : 2; });
  }

  static void Describe(Type<Self>& type) {
    type.Base<SceneDirectorCommons>();
    type.Field("bAskedCEOsAboutDinner", &Self::bAskedCEOsAboutDinner);
    type.Field("bAskedCEOsAboutEnemies", &Self::bAskedCEOsAboutEnemies);
    type.Field("bAskedCEOsAboutBehavior", &Self::bAskedCEOsAboutBehavior);
    type.Field("bSelectedAtLeastOneChoice", &Self::bSelectedAtLeastOneChoice);
    type.Field("bTalkedToCEOs", &Self::bTalkedToCEOs);
  }

 private:
  void InitializeScene() override {
    SetHeartRate(79);
    Cast::Yeung()->SetNextDialog(Dialog::I_7_Yeung_final);
    Cast::Yeung()->SitDown();
    Cast::Saito()->SetNextDialog(Dialog::I_7_Saito_go_to_chief);
    // ChiefDizeWalkToBriefing starts this dialog without setting another, so a change here changes
    // the briefing.
    Cast::Gary()->SetNextDialog(Dialog::I_7_Gary_wrap_up);
    Cast::Caulroy()->SetNextDialog(Dialog::I_7_Caulroy_final);
    Cast::Caulroy()->SitDown();
    // Holds only until TalkedToCEOS sets I_7_Chief, the dialog that EnterChiefsOffice starts.
    Cast::Chief()->SetNextDialog(Dialog::I_7_Chief_waiting);
    Cast::Chief()->SitDown();
    Cast::Holloway()->SetNextDialog(Dialog::I_7_Holloway);
    Cast::Dyson()->SetNextDialog(Dialog::I_7_Dyson);
    Cast::Dyson()->SitDown();
    Cast::Kim()->SetNextDialog(Dialog::I_7_Kim_final);
    AddNews("wealth-gap");
  }

  Routine SceneIntro() {
    // Kept and awaited further down, so that music and camera are set going before the arrival is
    // over, while the objective waits for its end.
    const auto train = PullIntoStation(12, 0);
    co_await NextFrame();
    audio->PlayWithIntro(Channel::Music1, Mx().ac_mx_cdihq_intro, Mx().ac_mx_cdihq_loop);
    StartRoutine(ParallelCamera());
    co_await train;
    objectiveManager->SetLocalizedObjective("objective.go-to-office");
  }

  Routine TalkedToSaito() {
    audio->FadeTo(Channel::Music1, 0.6f, 2);
    Cast::Saito()->SetNextDialog(Dialog::I_7_Saito_waiting);
    objectiveManager->SetLocalizedObjective("objective.talk-to-ceos");
    co_await NextFrame();
  }

  // --- Dyson and Kim

  Routine StartCEOsTalk() {
    AddCutsceneMarker();
    // The pauses below add up to this fade: 1 + 1 + 0.5 + 2.5 = 5 seconds, so Music2 comes in
    // about when Music1 has gone silent. Changing one means changing the other.
    audio->FadeOutAndStop(Channel::Music1, 5);
    co_await Seconds(1);
    camera->BeginSchedule()
        .PanSmoothWithDuration(10, 4)
        .AndSimultaneously()
        .ZoomSmoothWithDuration(ZoomLevel::Close, 4)
        .Execute();
    // Not awaited, so Dyson starts speaking 1 second after Dize sets off.
    player->WalkTo(11);
    co_await Seconds(1);
    Cast::Dyson()->LoadAndStartDialog();
    co_await Seconds(0.5);
    Cast::Kim()->LookToTheRight();
    co_await Seconds(2.5);
    audio->PlayWithIntro(Channel::Music2, Mx().ac_mx_scene4_norton_start, Mx().ac_mx_scene4_norton_loop, 0.6f);
    RemoveCutsceneMarker();
  }

  // Kim's moves are timed from the start of the walk, which is not awaited: the turn comes at 1.5
  // seconds, sitting down at 3.
  Routine DizeWalkBetweenCeos() {
    player->WalkTo(21);
    co_await Seconds(1.5);
    Cast::Kim()->LookToTheLeft();
    co_await Seconds(1.5);
    co_await Cast::Kim()->SitDown();
  }

  Routine DizeLookAtKim() {
    // The walk from DizeWalkBetweenCeos may still be going on, so the turn waits until it is over.
    co_await player->WaitForMovement();
    player->LookToTheRight();
    co_await NextFrame();
  }

  Routine DizeConnectWithCEOs() {
    const auto kim = Cast::Kim(), dyson = Cast::Dyson();
    co_await kim->TakeOutCell();
    co_await player->TakeOutCell();
    co_await dyson->TakeOutCell();
    co_await Seconds(1);

    const Ref<Object> sparks = Named("Particle systems", "DataTransferCellToCell");
    TransferData(kim, player);
    co_await Seconds(2);
    // The effect spends a frame switched off between the two transfers; without the wait, off and
    // on would fall into the same frame.
    sparks->SetActive(false);
    co_await NextFrame();
    sparks->SetActive(true);
    co_await kim->PutAwayCell();
    TransferData(dyson, player);
    co_await Seconds(2);

    co_await dyson->PutAwayCell();
    co_await Seconds(0.5);
    player->PutAwayCell();
  }

  Routine TalkedToCEOS() {
    bTalkedToCEOs = true;
    Cast::Saito()->SetNextDialog(Dialog::I_7_Saito_Chief_waiting);
    Cast::Chief()->SetNextDialog(Dialog::I_7_Chief);
    Cast::Dyson()->SetNextDialog(Dialog::I_7_Dyson_final);
    objectiveManager->SetLocalizedObjective("objective.talk-to-chief");
    // Takes back the close zoom and the pan of StartCEOsTalk.
    ZoomAndFollowPlayer(ZoomLevel::Normal, 2);
    audio->FadeOutAndStop(Channel::Music2, 1);
    AddGlossaryEntries({"people/kim", "people/dyson"});
    co_await NextFrame();
  }

  // --- The chief and the briefing

  Routine EnterChiefsOffice() {
    // Plays once per talk, because std::exchange reads the flag and clears it in one step.
    // Entering before the talk gives false and leaves; the first entry after it gives true and
    // plays; the next gives false again.
    if (!std::exchange(bTalkedToCEOs, false)) {
      co_await NextFrame();
      co_return;
    }
    player->Stop();
    AddCutsceneMarker();
    player->LookToTheLeft();
    co_await Seconds(0.5);
    camera->BeginSchedule()
        .PanSmoothWithDuration(11, 4)
        .AndSimultaneously()
        .ZoomSmoothWithDuration(ZoomLevel::Close, 4)
        .Execute();
    co_await player->WalkTo(1);
    Cast::Chief()->LoadAndStartDialog();
    co_await WaitForDialog(Cast::Chief());
    RemoveCutsceneMarker();
    Cast::Chief()->SetNextDialog(Dialog::I_7_Chief_final);
    co_await NextFrame();
  }

  // The blocker is destroyed, not switched off, and nothing in this class puts it back.
  Routine DestroyOfficeBlocker() {
    Named("Office Blocker").Destroy();
    co_await NextFrame();
    PlaceFacingLeft(Cast::Saito(), 0);
    Cast::Saito()->SitDown();
  }

  // Both walks share the points 13 to 18 and end apart, the chief at 20 and Dize at 19. The
  // chief's is not awaited, so the two overlap, while Dize pauses at 12 and at 19 to open the
  // doors.
  Routine ChiefDizeWalkToBriefing() {
    AddCutsceneMarker();
    camera->BeginSchedule().FollowPlayer(true).Execute();
    co_await Cast::Chief()->StandUp();
    co_await player->WalkTo(12);
    Cast::Chief()->WalkToMultiple({13, 14, 15, 16, 17, 18, 20});
    co_await player->Interact();
    OpenSideDoor("Chief Door");
    co_await Seconds(1);
    co_await player->WalkToMultiple({13, 14, 15, 16, 17, 18, 19});
    co_await player->Interact();
    OpenSideDoor("Unit Door");
    co_await Seconds(0.5);
    player->WalkTo(2);
    // The chief may still be talking when the walk is done; the music and Gary's dialog wait for
    // that talk to end.
    co_await WaitForDialog(Cast::Chief());
    co_await Seconds(1.5);

    audio->PlayWithIntro(Channel::Layer1, Mx().ac_mx_scene3_theAssassinationIntro,
                         Mx().ac_mx_scene3_theAssassinationLayer1Loop, 0.7f);
    RemoveCutsceneMarker();
    Cast::Gary()->LoadAndStartDialog();
    camera->BeginSchedule()
        .ZoomSmoothWithDuration(ZoomLevel::Normal, 4)
        .AndSimultaneously()
        .FollowPlayer(true)
        .Execute();
  }

  Routine BriefingOver() {
    AddCutsceneMarker();
    co_await Seconds(0.5);
    Cast::Gary()->SetNextDialog(Dialog::I_7_Gary_waiting);
    Cast::Saito()->SetNextDialog(Dialog::I_7_Saito_final);
    objectiveManager->SetLocalizedObjective("objective.submit-sheet");
    SetCollider("Unit Door", false);
    // Searched for even while inactive, since the panel may be closed at this moment. The result
    // is used at once, so the scene must contain one.
    FindEvenInactive<CasesPanel>()->SetCaseReadyForSubmission(CaseId("bannys-murderer"));
    RemoveCutsceneMarker();
  }

  Routine CaseSheetSubmitted() {
    AddCutsceneMarker();
    // Standing up is played only from a seat; in any other posture the routine goes straight on.
    if (player->GetPosture() == Posture::Sitting) co_await player->StandUpFront();
    objectiveManager->ObjectiveCompleted("objective.submit-sheet");
    co_await NextFrame();
    StartDialog(Cast::Gary(), Dialog::I_7_Gary_sheet_submitted);
    // end-scene starts the ride to I8, so it is sent only after Gary has finished.
    co_await WaitForDialog(Cast::Gary());
    DispatchSceneEvent("end-scene");
  }

  // These start false and are only ever set to true by the handlers, so a topic once asked stays
  // asked for the ceo-options-left gate.
  bool bAskedCEOsAboutDinner = false, bAskedCEOsAboutEnemies = false, bAskedCEOsAboutBehavior = false;
  bool bSelectedAtLeastOneChoice = false;
  /// From the end of that talk until Dize enters the chief's office.
  bool bTalkedToCEOs = false;
};

}  // namespace

void AddSceneDirector_I7(TypeRegistry& types) { types.Add<SceneDirector_I7>(); }

}  // namespace sorvane
