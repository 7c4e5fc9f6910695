// The Lower Precinct, first part: a caretaker who listens in leads Dize to the shooter's empty hideout, and a key.
#include "communicator/MessagesPanel.h"
#include "directors/act-one/LowerPrecinctDirector.h"
#include "scenes/LevelSectionManager.h"
#include "scenes/SceneEventDispatcher.h"

namespace sorvane {
namespace {

// Shared by the arrival and by UnlockedHideout, so the street music comes back as loud as it was
// before the hideout.
constexpr float kMusicVolume = 0.7f;

/// Both take out their communicators, and the data crosses from one to the other.
Routine ShareLogs(Ref<CharacterController> from, Ref<CharacterController> to) {
  // Ends with both communicators still out; the callers put them away, and choose which of the two
  // to wait for.
  co_await from->TakeOutCell();
  co_await to->TakeOutCell();
  co_await Seconds(1);
  TransferData(from, to);
  co_await Seconds(2);
}

// Leaves the officer at the target with his gun drawn. DizeAndOfficersHolsterGun is what puts the
// guns away again.
Routine TakeCover(Ref<NpcController> officer, int target) {
  officer->LookToTheRight();
  co_await officer->DrawGun();
  co_await Seconds(0.5);
  co_await officer->WalkWithGunTo(target);
  officer->StopWithGun();
}

// Runs from the arrival by train, through the police encounter and Grindel's logs, to the hideout
// and the key, and ends with the floor plans and the switch to I6_2. Hardly any handler checks
// what came before: the order is carried by the next dialogs and objectives that each one sets for
// the step after it. Several routines let characters move side by side and await just the one that
// the next step depends on.
class SceneDirector_I6_1 final : public LowerPrecinctDirector {
  using Self = SceneDirector_I6_1;

 public:
  SceneDirector_I6_1()
      : LowerPrecinctDirector(StorySceneId::I6_1, "scenes.I6_1.name", "scenes.I6_1.place", "scenes.I6_1.date") {
    SceneEvent(kEngineScene, &Self::SceneIntro);
    InstantEvent("start-ambience-music", [this] { PlayPrecinctMusic(kMusicVolume); });
    SceneEvent("police-encounter", &Self::PoliceEncounter);
    // Marquez is turned first, so he already faces left when the badge event goes out.
    InstantEvent("marquez-turns-around", [this] {
      npcOfficerMarquez->LookToTheLeft();
      DispatchSceneEvent("dize-take-out-badge");
    });
    SceneEvent("grindel-send-logs", &Self::GrindelSendLogs);
    SceneEvent("send-conversation-zora-boyt", &Self::SendConversationZoraBoyt);
    SceneEvent("read-grindels-mail", &Self::ReadGrindelsMail);
    SceneEvent("walk-to-grindels-apartment", &Self::WalkToGrindelsApartment);

    SceneEvent("dize-walk-to-hideout", &Self::DizeWalkToHideout);
    SceneEvent("officers-help-dize", &Self::OfficersTurnAround);
    SceneEvent("dize-break-open-door", &Self::DizeBreakOpenDoor);
    SceneEvent("dize-and-officers-holster-gun", &Self::DizeAndOfficersHolsterGun);
    SceneEvent("unlocked-hideout", &Self::UnlockedHideout);
    SceneEvent("found-key", &Self::FoundKey);

    InstantEvent("gary-arrives", [this] { GaryArrives(); });
    SceneEvent("send-logs-to-gary", &Self::SendLogsToGary);
    SceneEvent("started-gary-talk-about-apartment", &Self::StartedGaryTalkAboutApartment);
    SceneEvent("talked-to-gary-about-apartment", &Self::TalkedToGaryAboutApartment);
    SceneEvent("talked-to-grindel-about-floor-plan", &Self::TalkedToGrindelAboutFloorPlan);
    // The number in the event's name isn't the one passed on: plan 0 shows 0, but plan 2 shows 3.
    // SceneDirector_I6_2 uses the same pairs.
    SceneEvent("investigated-floor-plan-0", [this] { return ShowFloorPlan(0); });
    SceneEvent("investigated-floor-plan-2", &Self::InvestigatedFloorPlanTwo);
    SceneEvent("transition-to-I6-2", &Self::TransitionToI62);
  }

  // The Refs are not listed; InitializeScene fetches them afresh.
  static void Describe(Type<Self>& type) {
    type.Base<SceneDirectorCommons>();
    type.Field("bAlreadyInvestigatedFloorPlan", &Self::bAlreadyInvestigatedFloorPlan);
  }

 private:
  // Puts the officers and Grindel at their places in the street and fills the Refs that the
  // handlers rely on.
  void InitializeScene() override {
    SetHeartRate(78);
    npcOfficerMarquez = Cast::OfficerMarquez();
    PlaceFacingRight(npcOfficerMarquez, 20);
    npcOfficerMarquez->SetNextDialog(Dialog::I_6_Police_outside);
    npcOfficerBlack = Cast::OfficerBlack();
    PlaceFacingLeft(npcOfficerBlack, 22);
    npcGrindel = Cast::Grindel();
    PlaceFacingLeft(npcGrindel, 21);
    npcGrindel->SetNextDialog(Dialog::I_6_Grindel_waiting_1);
    npcGary = Cast::Gary();
    npcGary->SetNextDialog(Dialog::I_6_Gary_apartment);
    DispatchSceneEvent("set-up-apartment-doors");
    // Hidden until TalkedToGrindelAboutFloorPlan shows them.
    Named("Middleground", "ApartmentDoorNPCs").SetActive(false);
    AddNews("who-is-banny");
  }

  Routine SceneIntro() {
    levelSectionManager->SetSpecificSingleSectionActive(0);
    // Camera and music run while the train comes in; only the objective waits for it, through this
    // handle.
    const AwaitableRoutine train = SpawnIncomingTrain(12, 0, 0, true);
    SetAtmoZone("atmo-zone-pier");
    co_await NextFrame();
    StartRoutine(ArrivalPan(11.5f, 12));
    DispatchSceneEvent("start-ambience-music");
    co_await train;
    objectiveManager->SetLocalizedObjective("objective.find-perp");
  }

  // --- In the street

  Routine PoliceEncounter() {
    // The dialog starts before the player is stopped and the camera closes in, and it isn't
    // awaited, so the staging below plays out during it.
    npcOfficerMarquez->LoadAndStartDialog();
    player->Stop();
    CloseInOn(3, 5);
    player->LookToTheRight();
    co_await Seconds(1);
    // The old track fades on one channel while the new one starts on the other, so the two overlap
    // instead of leaving a gap.
    audio->FadeOutAndStop(Channel::Music1, 1);
    audio->PlayWithIntro(Channel::Music2, Mx().ac_mx_scene4_norton_start, Mx().ac_mx_scene4_norton_loop, 0.6f);
  }

  Routine GrindelSendLogs() {
    co_await ShareLogs(npcGrindel, player);
    co_await npcGrindel->PutAwayCell();
    // Grindel's gesture is awaited, the player's isn't: the routine ends while Dize may still be
    // putting his away.
    player->PutAwayCell();
  }

  Routine SendConversationZoraBoyt() {
    npcOfficerMarquez->LookToTheRight();
    ZoomAndFollowPlayer(ZoomLevel::Normal, 3);
    messagesPanel->addNewMsg("dangerous-people");
    co_await NextFrame();
    objectiveManager->SetLocalizedObjective("objective.read-email");
    audio->FadeOutAndStop(Channel::Music2, 5);
    // Objective and music change during the talk, but Marquez gets his next dialog only when the
    // current one is over.
    co_await WaitForDialog(npcOfficerMarquez);
    npcOfficerMarquez->SetNextDialog(Dialog::I_6_Marquez_waiting_1);
  }

  Routine ReadGrindelsMail() {
    objectiveManager->SetLocalizedObjective("objective.talk-to-grindel");
    npcGrindel->SetNextDialog(Dialog::I_6_Grindel_read_conversation);
    // The old entry on Diaz is swapped for the new one before Zora's is added, as the replacement
    // is awaited.
    co_await ReplaceGlossaryEntry("people/diaz", "people/diaz-revealed");
    AddGlossaryEntries({"people/zora"});
    co_await NextFrame();
  }

  Routine WalkToGrindelsApartment() {
    objectiveManager->SetLocalizedObjective("objective.follow-grindel");
    npcGrindel->SetNextDialog(Dialog::I_6_Grindel_waiting_2);
    // All three take the same way through 0 to 3 and part at the end, at 4, 5 and 6, so no two
    // stop on the same spot. Only Grindel's walk is kept and awaited, because his dialog and the
    // objective depend on his arrival.
    const AwaitableRoutine grindelsWalk = npcGrindel->WalkToMultiple({0, 1, 2, 3, 4});
    npcOfficerMarquez->WalkToMultiple({0, 1, 2, 3, 5});
    // Keeps Black behind the other two, who set off together.
    co_await Seconds(1.5);
    npcOfficerBlack->WalkToMultiple({0, 1, 2, 3, 6});
    co_await grindelsWalk;
    npcGrindel->LookToTheRight();
    npcGrindel->SetNextDialog(Dialog::I_6_Grindel_in_corridor);
    objectiveManager->SetLocalizedObjective("objective.talk-to-grindel");
  }

  // --- The hideout

  Routine DizeWalkToHideout() {
    SetHeartRate(102);
    audio->PlayWithIntro(Channel::Music2, Mx().ac_mx_developments_tense_start, Mx().ac_mx_developments_tense_loop);
    // Dize must have arrived and turned before the event for drawing the gun goes out below.
    co_await player->WalkTo(7);
    player->LookToTheLeft();
    co_await NextFrame();
    DispatchSceneEvent("dize-draw-gun");
  }

  // Starts both officers and returns before either has arrived, with Black half a second behind
  // Marquez.
  Routine OfficersTurnAround() {
    StartRoutine(OfficerMarquezHelps());
    co_await Seconds(0.5);
    StartRoutine(TakeCover(npcOfficerBlack, 50));
  }

  Routine OfficerMarquezHelps() {
    co_await TakeCover(npcOfficerMarquez, 49);
    // Waits for his own cover to be taken: TakeCover turns him right at its start, so turning him
    // left any earlier would be undone.
    npcOfficerMarquez->LookToTheLeft();
  }

  Routine DizeBreakOpenDoor() {
    player->KickDoor();
    camera->ExecuteParallelShake(0.1f, 0.2f, 0, 0.1f);
    audio->PlaySfx(Sfx().ac_sfx_kick_open_door);
    // Lets the kick, which isn't awaited, reach the door before it opens. Shake and sound begin
    // with the kick.
    co_await Seconds(0.3);
    OpenHideoutDoor();
  }

  // One after the other, Dize first: each holstering is awaited before the next pause begins.
  Routine DizeAndOfficersHolsterGun() {
    co_await player->HolsterGun();
    co_await Seconds(1);
    co_await npcOfficerMarquez->HolsterGun();
    co_await Seconds(0.5);
    co_await npcOfficerBlack->HolsterGun();
    npcOfficerMarquez->SetNextDialog(Dialog::I_6_Marquez_final);
  }

  Routine UnlockedHideout() {
    Named("Middleground", "Zora hideout stairs").SetActive(true);
    npcGrindel->SetNextDialog(Dialog::I_6_Grindel_waiting_3);
    audio->FadeOutAndStop(Channel::Music2, 3);
    // As long as the fade above, so the street music starts when the other track has run out.
    co_await Seconds(3);
    PlayPrecinctMusic(kMusicVolume);
  }

  Routine FoundKey() {
    AddCutsceneMarker();
    co_await player->WalkTo(36);
    player->LookToTheLeft();
    co_await NextFrame();
    // Kneel, KneelPickUp and KneelStop are stages of one movement and must follow each other in
    // this order.
    co_await player->Kneel();
    co_await Seconds(1);
    co_await player->KneelPickUp();
    co_await Seconds(1);
    co_await player->KneelStop();
    npcGrindel->SetNextDialog(Dialog::I_6_Grindel_floorplan);
    objectiveManager->SetLocalizedObjective("objective.talk-to-grindel");
    // Control returns here; the officers' walks below are no longer part of the cutscene.
    RemoveCutsceneMarker();

    co_await npcOfficerMarquez->WalkTo(6);
    npcOfficerMarquez->LookToTheRight();
    co_await npcOfficerBlack->WalkTo(5);
    npcOfficerBlack->LookToTheLeft();
  }

  // --- The floor plans

  void GaryArrives() {
    SetHeartRate(91);
    // Stays in place until InvestigatedFloorPlanTwo destroys it.
    Named("I6_1", "GaryBlocker").SetActive(true);
    TeleportToTarget(npcGary, 2);
    // The path begins at 2, where he has just been put, and ends at 27, where the second part
    // places him again.
    npcGary->WalkToMultiple({2, 3, 27});
  }

  Routine SendLogsToGary() {
    // If Dize is still walking, the exchange waits until he stands.
    co_await player->WaitForMovement();
    co_await ShareLogs(player, npcGary);
    co_await npcGary->PutAwayCell();
    player->PutAwayCell();
  }

  Routine StartedGaryTalkAboutApartment() {
    co_await player->WalkTo(54);
    player->LookToTheRight();
  }

  Routine TalkedToGaryAboutApartment() {
    npcGary->SetNextDialog(Dialog::I_6_Gary_look_at_plan);
    objectiveManager->SetLocalizedObjective("objective.investigate-floor-plan");
    co_await NextFrame();
    // His communicator stays out for the rest of this part; the second part puts it away in
    // InitializeScene.
    npcGary->TakeOutCell();
  }

  Routine TalkedToGrindelAboutFloorPlan() {
    npcGrindel->SetNextDialog(Dialog::I_6_Grindel_final);
    // Makes the plans touchable, which is what lets the investigated-floor-plan events follow.
    for (const char* plan : {"Floor Plan 0", "Floor Plan 2", "Floor Plan 5", "Floor Plan 7"}) SetCollider(plan, true);
    co_await NextFrame();
    Named("Middleground", "ApartmentDoorNPCs").SetActive(true);
    // Removed for good rather than hidden, unlike the NPCs above, which are merely switched on.
    Named("Saviants").Destroy();
    npcGary->LoadAndStartDialog();
  }

  Routine InvestigatedFloorPlanTwo() {
    co_await ShowFloorPlan(3);
    // The plan is shown on each visit, the rest happens once: the first time the old value is
    // false and the steps run, later it is true and the routine leaves. Without this the blocker
    // would be destroyed a second time.
    if (std::exchange(bAlreadyInvestigatedFloorPlan, true)) co_return;
    objectiveManager->SetLocalizedObjective("objective.find-apartment");
    npcGary->SetNextDialog(Dialog::I_6_Gary_key_waiting);
    Named("I6_1", "GaryBlocker").Destroy();
  }

  Routine TransitionToI62() {
    objectiveManager->RemoveAllObjectives();
    co_await NextFrame();
    // The marker is left up, so it still holds while the scene is being switched.
    AddCutsceneMarker();
    player->Stop();
    StartSceneTransition(StorySceneId::I6_2, false);
    co_await NextFrame();
  }

  Ref<NpcController> npcOfficerMarquez, npcOfficerBlack, npcGrindel, npcGary;
  // Set on the first look at floor plan 2.
  bool bAlreadyInvestigatedFloorPlan = false;
};

}  // namespace

// The one way for other files to register the class above, which has internal linkage.
void AddSceneDirector_I6_1(TypeRegistry& types) { types.Add<SceneDirector_I6_1>(); }

}  // namespace sorvane
