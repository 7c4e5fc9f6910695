// The raid on the agency's headquarters: three doors, a fight in the cellar, and two endings in the last room.
#include "dialogs/VoiceoverPack.h"
#include "directors/CueSheet.h"
#include "directors/Staging.h"
#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "platform/Achievements.h"

namespace sorvane {
namespace {

using namespace cues;

/// One of a squad that sets off in turn, and how long the next one waits.
struct Runner {
  // The character to move; target is the number of the mark it runs to.
  Ref<NpcController> npc;
  int target = 0;
  // Seconds until the next one starts. At 0, CDIStormBasement sends the next one off at the same
  // moment. RunInTurn ignores the lead of its last runner.
  float lead = 0;
};

/// Ends when the last one has arrived.
Routine RunInTurn(std::vector<Runner> squad) {
  // The squad is taken by value, so it stays in the coroutine's frame across the waits and
  // comparing addresses with back() remains valid, even if callers pass a temporary. An empty
  // squad skips the loop, so back() is not reached.
  for (const Runner& runner : squad) {
    // The run starts with the call. Only the last one is awaited; somebody ahead with a longer way
    // may still be running when this returns.
    const AwaitableRoutine run = runner.npc->RunTo(runner.target);
    if (&runner == &squad.back()) {
      co_await run;
    } else {
      co_await Seconds(runner.lead);
    }
  }
}

/// Nobody gets to close it again.
void Breach(std::string_view sideDoor) {
  // Door and collider are found by the same name. The front door does not come through here, as
  // CDIBreachEntrance opens it with an animator trigger.
  OpenSideDoor(sideDoor);
  SetCollider(sideDoor, false);
}

// Leads the raid from the street to the last room as a chain of named events. The squad and the
// player move separately and meet at each door: one side sets a flag, and the other checks it
// every frame, so either may arrive first. Routines that dispatch the next event hand control on;
// the rest are set off by dialogues or by the player. Several cutscene markers are added in one
// event and removed in a later one, so breaking the chain between them would leave the marker in
// place.
class SceneDirector_III4 : public SceneDirectorCommons {
  using Self = SceneDirector_III4;

 public:
  SceneDirector_III4()
      : SceneDirectorCommons({.id = StorySceneId::III4,
                              .engineScene = "III-4_AgencyHQ",
                              .name = "scenes.III4.name",
                              .place = "scenes.III4.place",
                              .date = "scenes.III4.date",
                              .timeOfDay = TimeOfDay::Night}) {
    SceneEvent("III-4_AgencyHQ", &Self::SceneIntro);
    InstantEvent("start-dialog-before-intervention", [this] { npcGary->LoadAndStartDialog(); });
    SceneEvent("cdi-move-in", &Self::CDIGoingIn);
    SceneEvent("gary-move-after-cdi", &Self::GaryMoveAfterCDI);
    // Lets go of CDIBreachEntrance, which waits for this flag once the squad is in place.
    InstantEvent("dize-at-entrance-door", [this] { bReadyToBreachFrontDoor = true; });
    SceneEvent("cdi-breach-entrance", &Self::CDIBreachEntrance);
    SceneEvent("cdi-move-to-basement", &Self::CDIMoveToBasement);
    SceneEvent("dize-at-basement-door", &Self::DizeAtBasementDoor);
    SceneEvent("cdi-breach-basement-door", &Self::CDIBreachBasementDoor);

    SceneEvent("cdi-storm-basement", &Self::CDIStormBasement);
    SceneEvent("finished-first-shootout-dialog", &Self::FinishedFirstShootoutDialog);
    SceneEvent("agents-help-injured", &Self::AgentHelpInjured);
    SceneEvent("ito-check-corpses", &Self::ItoCheckCorpses);
    SceneEvent("post-first-shootout-dialog",
               [this] { return StartDialogNextFrame(npcKumar, Dialog::III_4_Kumar_after_first_shootout); });

    SceneEvent("move-to-corridor-entrance", &Self::MoveToCorridorEntrance);
    SceneEvent("dize-at-corridor-door", &Self::DizeAtCorridorDoor);
    SceneEvent("meyers-keita-guard-doors", &Self::MeyersGuardDoors);
    SceneEvent("cdi-enter-showdown-room", &Self::CDIEnterShowdownRoom);
    SceneEvent("zora-shoot-williams", &Self::ZoraShootWilliams);
    SceneEvent("finale-zora-helped", &Self::FinaleZoraHelped);
    SceneEvent("laura-starts-leaving", [this] { return Perform(npcLaura, {WalkTo(66), kLookLeft}); });
    SceneEvent("dize-laura-leave-good-ending", &Self::DizeLauraLeaveGoodEnding);
    SceneEvent("dize-shoot-zora", &Self::DizeShootZora);
    SceneEvent("finale-zora-didnt-help", &Self::FinaleZoraDidntHelp);
    SceneEvent("gary-cover-retreat", &Self::GaryCoverRetreat);

    // A standing of 5 gives 1, and 6 gives 2. This is the same limit as in the handover scene,
    // where it is written as greater than 5.
    Gate("zora-standing", [this] { return gameState->iStandingWithZora < 6 ? 1 : 2; });
  }

  // The three breach flags are registered by name. The character references are not;
  // InitializeScene looks them up.
  static void Describe(Type<Self>& type) {
    type.Base<SceneDirectorCommons>();
    type.Field("bReadyToBreachFrontDoor", &Self::bReadyToBreachFrontDoor);
    type.Field("bReadyToBreachBasementDoor", &Self::bReadyToBreachBasementDoor);
    type.Field("bReadyToBreachCorridorDoor", &Self::bReadyToBreachCorridorDoor);
  }

 private:
  /// The ten of the armed unit, counted from 1.
  const Ref<NpcController>& RG(int number) const { return npcCDIAgentsRG.at(number - 1); }

  // Gary, RG(9) and Williams get dialogs here that later steps open by LoadAndStartDialog without
  // naming them. Setting another dialog on one of them in between would change what is said there.
  void InitializeScene() override {
    SetHeartRate(124);
    npcKumar = Cast::Kumar();
    npcGary = Cast::Gary();
    npcGary->SetNextDialog(Dialog::III_4_Gary_before_intervention);
    npcCDIAgents = {Cast::CDIAgent1(), Cast::CDIAgent2(), Cast::CDIAgent3()};
    // The order counts: RG(1) is the first element and RG(10) the last. RG goes through at(),
    // which throws for 0 or 11.
    npcCDIAgentsRG = {Cast::CDIAgentRG1(), Cast::CDIAgentRG2(), Cast::CDIAgentRG3(), Cast::CDIAgentRG4(),
                      Cast::CDIAgentRG5(), Cast::CDIAgentRG6(), Cast::CDIAgentRG7(), Cast::CDIAgentRG8(),
                      Cast::CDIAgentRG9(), Cast::CDIAgentRG10()};
    // Has to follow the assignment above, because RG reads from that array.
    RG(9)->SetNextDialog(Dialog::III_4_Agent_clear);
    npcWilliams = Cast::Williams();
    npcWilliams->SetNextDialog(Dialog::III_4_Williams);
    npcZora = Cast::Zora();
    npcAthos = Cast::Athos();
    npcMoon = Cast::Moon();
    npcAA1 = Cast::AgencyAgent1();
    npcAA2 = Cast::AgencyAgent2();
    npcLaura = Cast::Laura();
  }

  // --- The street and the waiting room

  Routine SceneIntro() {
    // Gary's first dialog is dispatched only when the opening pan is over.
    achievements->CheckChainOrNoSmoking();
    OpeningCutscene(NpcTarget(70), 0);
    player->LookToTheLeft();
    audio->PlayWithIntro(Channel::Music1, Mx().ac_mx_finale_start_intro, Mx().ac_mx_finale_start_loop);
    co_await PanThenFollowPlayer(0, 1, 13);
    DispatchSceneEvent("start-dialog-before-intervention");
  }

  // The leads add up to 1.225 seconds, so RG(7) starts that long after RG(10). The entrance is
  // dispatched when RG(7), the last in the list, has arrived.
  Routine CDIGoingIn() {
    co_await RunInTurn({{RG(10), 2, 0.1f},
                        {RG(6), 8, 0.2f},
                        {RG(5), 7, 0.1f},
                        {RG(4), 6, 0.2f},
                        {RG(3), 5, 0.05f},
                        {RG(2), 4, 0.075f},
                        {RG(1), 3, 0.2f},
                        {npcKumar, 11, 0.1f},
                        {RG(8), 10, 0.1f},
                        {RG(9), 1, 0.1f},
                        {RG(7), 9}});
    DispatchSceneEvent("cdi-breach-entrance");
  }

  // Gary is not part of the squad's list and follows on an event of his own.
  Routine GaryMoveAfterCDI() {
    objectiveManager->SetLocalizedObjective("objective.save-laura");
    co_await npcGary->RunTo(13);
  }

  // Waits for the player at the door, however long it takes. The flag is cleared afterwards, so a
  // second run would have to wait for a new dize-at-entrance-door.
  Routine CDIBreachEntrance() {
    while (!bReadyToBreachFrontDoor) co_await NextFrame();
    AddCutsceneMarker();
    bReadyToBreachFrontDoor = false;
    player->Stop();
    co_await camera->BeginSchedule().PanLinearWithDuration(2, 2).ExecuteAndWaitFor();
    co_await Seconds(0.5f);

    // Kept in a variable because the same object is opened here and later serves as the source of
    // the sound.
    const auto door = Named("Entrance Door").Get<Animator>();
    door->SetTrigger("open");
    RG(8)->KneelExamine();
    co_await Seconds(4.5f);
    audio->PlaySfxOn(Sfx().ac_sfx_scene4_shootDrone, *door);
    co_await Seconds(1);
    // RG(9) goes in alone and reports with the dialog set in InitializeScene. Only then does the
    // camera return to the player and the rest move on.
    co_await RG(9)->RunTo(15);
    co_await Seconds(0.5f);
    RG(9)->LoadAndStartDialog();
    co_await Seconds(0.5f);

    camera->BeginSchedule().FollowPlayer(true).Execute();
    DispatchSceneEvent("cdi-move-to-basement");
    RemoveCutsceneMarker();
  }

  // The leads come to 1.175 seconds before RG(8) sets off, and RG(8)'s arrival dispatches the
  // breach. RG(8) and RG(9) go no further than this: CDIStormBasement leaves them out.
  Routine CDIMoveToBasement() {
    co_await RunInTurn({{RG(7), 18, 0.1f},
                        {RG(4), 21, 0.1f},
                        {RG(6), 19, 0.05f},
                        {RG(5), 20, 0.2f},
                        {RG(3), 22, 0.1f},
                        {RG(10), 28, 0.05f},
                        {RG(2), 23, 0.15f},
                        {RG(1), 24, 0.075f},
                        {npcKumar, 25, 0.1f},
                        {npcGary, 26, 0.1f},
                        {RG(9), 16, 0.15f},
                        {RG(8), 17}});
    DispatchSceneEvent("cdi-breach-basement-door");
  }

  // The marker added here is removed by CDIBreachBasementDoor, so the player's stop at the door
  // lasts until that has run, even if the squad is still on its way.
  Routine DizeAtBasementDoor() {
    AddCutsceneMarker();
    player->Stop();
    bReadyToBreachBasementDoor = true;
    co_await NextFrame();
  }

  Routine CDIBreachBasementDoor() {
    while (!bReadyToBreachBasementDoor) co_await NextFrame();
    bReadyToBreachBasementDoor = false;
    audio->FadeOutAndStop(Channel::Music1, 1);
    audio->Play(Channel::Layer1, Mx().ac_mx_finale_shootout_loop_1);
    // Both shootout loops start together, this one silent, so that CDIStormBasement can change
    // from one to the other in step.
    audio->Play(Channel::Layer2, Mx().ac_mx_finale_shootout_loop_2, 0.f);
    co_await StartDialogNextFrame(npcKumar, Dialog::III_4_Kumar_basement_door);
    co_await Seconds(1);
    co_await camera->BeginSchedule().PanLinearWithDuration(3, 1).ExecuteAndWaitFor();
    Breach("Side Door basement entrance");
    DispatchSceneEvent("cdi-storm-basement");
    // DizeMoveIn adds a marker of its own during this half second, so the two overlap and the
    // player's run inside is covered from its start.
    co_await Seconds(0.5f);
    RemoveCutsceneMarker();
  }

  // --- The cellar

  Routine CDIStormBasement() {
    camera->BeginSchedule().PanLinearWithDuration(4, 5).Execute();
    StartRoutine(DizeMoveIn());
    // Kumar's lead is 0, so Kumar and RG(10) start together at 0.1 seconds. The others follow at
    // 0.2, 0.3, 0.45, 0.7, 0.9, 1.1 and 1.3. RunInTurn does not fit, because each runs by 29 and
    // 30 and draws at the end.
    const std::vector<Runner> squad = {{npcGary, 31, 0.1f}, {npcKumar, 43},     {RG(10), 36, 0.1f}, {RG(1), 32, 0.1f},
                                       {RG(2), 33, 0.15f},  {RG(3), 34, 0.25f}, {RG(4), 35, 0.2f},  {RG(5), 38, 0.2f},
                                       {RG(6), 39, 0.2f},   {RG(7), 40, 0.2f}};
    for (const Runner& runner : squad) {
      StartRoutine(Perform(runner.npc, {RunAlong({29, 30, runner.target}), Unawaited(kDraw)}));
      if (runner.lead > 0) co_await Seconds(runner.lead);
    }
    co_await StartDialogNextFrame(RG(1), Dialog::III_4_CDI_RG1_three_targets);
    co_await Seconds(1.5f);

    co_await npcAthos->DrawGun();
    co_await Seconds(0.1f);
    npcAA1->DrawGun();
    co_await Seconds(0.1f);
    npcAA2->DrawGun();
    // Kumar speaks next and the player gets control back, so both have to have come to a stop. The
    // marker removed below is the one DizeMoveIn added.
    co_await npcKumar->WaitForMovement();
    co_await player->WaitForMovement();
    RemoveCutsceneMarker();

    npcKumar->SetNextDialog(Dialog::III_4_Kumar_first_shootout);
    co_await Seconds(1);
    npcKumar->LoadAndStartDialog();
    audio->FadeOutAndStop(Channel::Layer1, 2);
    // Raises the loop that has been running silent since the door was breached.
    audio->FadeTo(Channel::Layer2, 0.8f, 2);
  }

  // Starts half a second behind the first of the squad and takes the same way in. The frame before
  // the draw separates it from the end of the run.
  Routine DizeMoveIn() {
    AddCutsceneMarker();
    co_await Perform(player, {0.5, RunAlong({29, 30, 37}), kOneFrame, kDraw});
  }

  Routine FinishedFirstShootoutDialog() {
    StartRoutine(SwitchToShootoutClimaxThenCalmMusic());
    AddCutsceneMarker();
    // The first shot and the hit on RG(10) start in the same frame. The others open fire only
    // after half a second and RG(5)'s line.
    npcAthos->Shoot();
    RG(10)->GetShot();
    co_await Seconds(0.5f);
    co_await StartDialogNextFrame(RG(5), Dialog::III_4_Agent_shit);
    OpenFire();
    // OpenFire returns at once, so this number alone decides how long the fight lasts. RG(6) and
    // RG(7) get new orders afterwards, and their parts have to fit in: RG(7)'s pauses come to
    // 12.75 seconds.
    co_await Seconds(16);

    DispatchSceneEvent("agents-help-injured");
    DispatchSceneEvent("post-first-shootout-dialog");
    co_await player->WaitForMovement();
    RemoveCutsceneMarker();
  }

  // Starts one independent part for each fighter. No shot is linked to a hit; only the pauses make
  // them match. By these the agency's three fall after about 2.3, 3.4 and 4.8 seconds, and the CDI
  // leaves cover later. Changing one number therefore means comparing it with the other parts.
  void OpenFire() {
    StartRoutine(Perform(
        npcAA1, {0.1, kShoot, 0.1, kHide, 0.2, kShootHidden, 0.4, kShootHidden, 1.5, kShootHidden, kGetShotHidden}));
    StartRoutine(
        Perform(npcAA2, {0.5, kShoot, 0.2, kShoot, 0.2, kHide, 1, kShootHidden, 1.5, kShootHidden, kGetShotHidden}));
    StartRoutine(Perform(npcAthos, {0.3, kHide, 1.5, kShootHidden, 3, kShootHidden, kGetShotHidden}));
    StartRoutine(
        Perform(RG(1), {0.25, kShoot, 0.1, kHide, 1, kShootHidden, 2.5, kShootHidden, 4, kUnhide, 2, kHolster}));
    StartRoutine(Perform(RG(2), {0.2, kHide, 1, kShootHidden, 2, kShootHidden, 3, kUnhide, 3, kHolster}));
    StartRoutine(
        Perform(RG(3), {0.4, kShoot, 0.5, kShoot, 0.5, kShoot, kHide, 3, kShootHidden, 4, kUnhide, 4, kHolster}));
    StartRoutine(AgentRG4Shoot());
    StartRoutine(Perform(RG(5), {0.5, kShoot, 0.25, kShoot, kHide, 4, kShootHidden, 6.5, kUnhide, 5, kHolster}));
    StartRoutine(Perform(RG(6), {0.1, kHide, 0.1, kShootHidden, 0.25, kShootHidden, 2.25, kShootHidden, 0.2,
                                 kShootHidden, 3.75, kUnhide, 4, kHolster}));
    StartRoutine(
        Perform(RG(7), {0.6, kShoot, 0.25, kHide, 2, kShootHidden, 2, kShootHidden, 4, kUnhide, 3.9, kHolster}));
    StartRoutine(Perform(npcGary, {kShoot, 0.1, kHide, 1, kShootHidden, 2, kShootHidden, 3.5, kUnhide, 6, kHolster}));
    StartRoutine(Perform(player, {0.3, kShoot, Recoil(0.2f), 0.25, kShoot, Recoil(0.2f), 0.25, kShoot, Recoil(0.2f),
                                  0.25, kHide, 5.7, kUnhide, 2, kHolster}));
    StartRoutine(Perform(npcKumar, {Unawaited(kShoot), 0.15, kShoot, 0.1, kShoot, 0.1, kShoot, 0.2, kShoot, 0.15,
                                    kShoot, 0.15, kHide, 7, kUnhide, 2, kHolster}));
  }

  // Written out as a routine because a spoken line falls between the cues, and a cue list only
  // moves the character.
  Routine AgentRG4Shoot() {
    co_await Perform(RG(4), {0.5, kShoot, 0.15, kShoot, kHide, 0.3});
    co_await StartDialogNextFrame(RG(4), Dialog::III_4_Agent_take_cover);
    co_await Perform(RG(4), {1.25, kShootHidden, 2, kShootHidden, 2, kUnhide, 4, kHolster});
  }

  // Layer1 is used twice, first for the climax and then for the confrontation loop, so the climax
  // has to be awaited before the channel is taken again. The calm loop moves to Music1 and leaves
  // both layers free for the last room.
  Routine SwitchToShootoutClimaxThenCalmMusic() {
    audio->FadeOutAndStop(Channel::Layer2, 2);
    co_await audio->PlayAndFadeIn(Channel::Layer1, Mx().ac_mx_finale_shootout_ending, 1.f, 1);
    co_await Seconds(1);
    audio->Play(Channel::Music1, Mx().ac_mx_finale_calm_loop);
    // These two run silent and in step until the last room needs them.
    audio->Play(Channel::Layer1, Mx().ac_mx_finale_confrontation_loop, 0.f);
    audio->Play(Channel::Layer2, Mx().ac_mx_finale_confrontation_over_loop, 0.f);
  }

  // RG(7) runs to 36, the mark where RG(10) was hit, and kneels there. RG(6) goes to 42 meanwhile
  // and is not waited for.
  Routine AgentHelpInjured() {
    StartRoutine(Perform(RG(6), {kHolster, 0.25, WalkTo(42), kLookRight}));
    co_await Perform(RG(7), {kHolster, 0.25, RunTo(36), kOneFrame});
    RG(7)->KneelExamine();
  }

  Routine ItoCheckCorpses() {
    co_await Perform(RG(5), {kHolster, 1, WalkTo(41), 1});
    co_await RG(5)->KneelExamine();
  }

  // --- The corridor

  Routine MoveToCorridorEntrance() {
    // The flag is set when RG(4), the last to leave after 1.1 seconds, has arrived.
    // DizeAtCorridorDoor waits for it.
    camera->BeginSchedule().FollowPlayer(true).Execute();
    co_await RunInTurn({{npcKumar, 44, 0.2f},
                        {npcGary, 45, 0.2f},
                        {RG(1), 46, 0.15f},
                        {RG(2), 47, 0.3f},
                        {RG(3), 48, 0.25f},
                        {RG(4), 49}});
    bReadyToBreachCorridorDoor = true;
  }

  // The roles are swapped at this door: the squad raises the flag and the player's event waits.
  // The marker added here stays on through the corridor until CDIEnterShowdownRoom removes it.
  Routine DizeAtCorridorDoor() {
    AddCutsceneMarker();
    player->Stop();
    while (!bReadyToBreachCorridorDoor) co_await NextFrame();
    co_await StartDialogNextFrame(RG(4), Dialog::III_4_Meyers_opening_corridor_door);
    co_await Seconds(1);
    // The guns come out one after another. RG(1) to RG(4), Kumar, Gary and the player all walk
    // with their guns from here on, so each has to have drawn before the door is opened.
    RG(1)->DrawGun();
    co_await Seconds(0.2f);
    RG(2)->DrawGun();
    co_await Seconds(0.1f);
    RG(3)->DrawGun();
    co_await Seconds(0.5f);
    RG(4)->DrawGun();
    co_await npcKumar->DrawGun();
    co_await Seconds(0.1f);
    npcGary->DrawGun();
    co_await player->DrawGun();
    co_await Seconds(1);

    Breach("Side Door basement corridor");
    audio->PlayVoiceover(Vo().iii4_corridor);
    // They go in at 0, 0.5, 1 and 1.75 seconds, and Dize follows at 1.85 as the last of the group.
    RG(2)->WalkWithGunTo(56);
    co_await Seconds(0.5f);
    RG(1)->WalkWithGunTo(55);
    co_await Seconds(0.5f);
    npcKumar->WalkWithGunTo(54);
    co_await Seconds(0.75f);
    npcGary->WalkWithGunTo(52);
    co_await Seconds(0.1f);
    DispatchSceneEvent("meyers-keita-guard-doors");
    // Awaited, so the last room is opened only when Dize stands at target 53.
    co_await DizeAdvance(53);
    DispatchSceneEvent("cdi-enter-showdown-room");
  }

  // Walking with the gun is followed by an explicit StopWithGun. The corridor and the last room
  // both use this for Dize.
  Routine DizeAdvance(int target) {
    co_await player->WalkWithGunTo(target);
    player->StopWithGun();
  }

  // RG(4) is sent off without waiting, while RG(3)'s walk is awaited because a turn to the right
  // has to follow it.
  Routine MeyersGuardDoors() {
    co_await StartDialogNextFrame(npcKumar, Dialog::III_4_Kumar_get_corridor);
    RG(4)->WalkWithGunTo(50);
    co_await RG(3)->WalkWithGunTo(51);
    RG(3)->LookToTheRight();
  }

  // --- The last room

  Routine CDIEnterShowdownRoom() {
    // The calm loop gives way over 10 seconds to the confrontation loop, which has been running
    // silent on Layer1 since the cellar.
    audio->FadeOutAndStop(Channel::Music1, 10);
    audio->FadeTo(Channel::Layer1, 1, 10);
    co_await StartDialogNextFrame(npcKumar, Dialog::III_4_Kumar_before_finale);
    co_await Seconds(1);
    // Zora, Moon and Williams draw before the door is opened, so they are already armed when it
    // gives way.
    npcZora->DrawGun();
    npcMoon->DrawGun();
    npcWilliams->DrawGun();
    Breach("Side Door showdown corridor");
    co_await Seconds(1);

    npcKumar->WalkWithGunTo(57);
    npcGary->WalkWithGunTo(58);
    RG(1)->WalkWithGunTo(60);
    RG(2)->WalkWithGunTo(61);
    StartRoutine(DizeAdvance(59));
    camera->BeginSchedule().PanSmoothWithDuration(5, 8).Execute();
    // Only the player's arrival is waited for. The others may still be walking when control
    // returns and Williams begins to speak.
    co_await player->WaitForMovement();
    RemoveCutsceneMarker();
    npcWilliams->LoadAndStartDialog();
  }

  // The close-up is awaited before time slows down. Shot and hit then start in the same frame, and
  // normal speed returns after a pause because the scene continues with a dialog.
  Routine ZoraShootWilliams() {
    co_await camera->BeginSchedule()
        .PanLinearWithDuration(6, 1)
        .AndSimultaneously()
        .ZoomLinearWithDuration(ZoomLevel::Close, 1)
        .ExecuteAndWaitFor();
    Time::SetScale(kSlowMotion);
    co_await Seconds(0.5f);
    npcZora->Shoot();
    npcWilliams->GetShotFromBack();
    co_await Seconds(0.5f);
    Time::SetScale(1);
    npcZora->LookToTheLeft();
  }

  Routine FinaleZoraHelped() {
    AddCutsceneMarker();
    camera->BeginSchedule()
        .PanLinearWithDuration(5, 3)
        .AndSimultaneously()
        .ZoomLinearWithDuration(ZoomLevel::Normal, 3)
        .Execute();
    audio->FadeOutAndStop(Channel::Layer1, 2);
    // Layer2 has been running silent since the cellar, so the change of mood needs no new clip.
    audio->FadeTo(Channel::Layer2, 0.8f, 2);
    co_await StartDialogNextFrame(npcZora, Dialog::III_4_Zora_put_gun_away);
    co_await Seconds(2);
    // The guns go down in a fixed order: Moon, Zora, the two agents and last the player, who needs
    // free hands for the hug below.
    co_await npcMoon->HolsterGun();
    co_await Seconds(1);
    co_await npcZora->HolsterGun();

    co_await StartDialogNextFrame(npcKumar, Dialog::III_4_Kumar_arrest);
    co_await RG(1)->HolsterGun();
    co_await RG(2)->HolsterGun();
    RG(1)->RunTo(62);
    co_await RG(2)->RunTo(63);
    RG(2)->LookToTheRight();
    co_await player->HolsterGun();

    ZoomAndFollowPlayer(ZoomLevel::Close, 2);
    npcLaura->RunTo(64);
    // Laura keeps a fixed sorting order for the run and the embrace. The lock is lifted again once
    // her dialog has been started.
    npcLaura->lockRenderLayer = true;
    npcLaura->Sprite()->sortingOrder = 20000;
    co_await player->RunTo(65);
    // Player and Laura run at the same time, and the hugs must not begin until both have arrived.
    co_await npcLaura->WaitForMovement();
    co_await NextFrame();
    player->Hug();
    co_await npcLaura->Hug();
    co_await StartDialogNextFrame(npcLaura, Dialog::III_4_Laura_saved);
    co_await NextFrame();
    npcLaura->lockRenderLayer = false;
    RemoveCutsceneMarker();
  }

  // The pan is given 50 seconds, but the fade comes after 15.5, so the camera keeps moving to the
  // end. Time slows down at 5.5 seconds, when the two are already on their way.
  Routine DizeLauraLeaveGoodEnding() {
    AddCutsceneMarker();
    camera->BeginSchedule().PanLinearWithDuration(7, 50).Execute();
    audio->FadeOutAndStop(Channel::Layer2, 2);
    audio->Play(Channel::Music1, Mx().ac_mx_finale_confrontation_over_ending);
    player->WalkTo(30);
    co_await Seconds(0.5f);
    npcLaura->WalkTo(30);
    objectiveManager->RemoveAllObjectives();
    co_await Seconds(5);
    Time::SetScale(0.33f);
    co_await Seconds(10);
    co_await FadeIntoEpilog();
  }

  // Shot and shake start together. Slow motion lasts until Zora's fall has been played, and then
  // normal speed returns for the fight that follows.
  Routine DizeShootZora() {
    Time::SetScale(kSlowMotion);
    player->Shoot();
    camera->ExecuteParallelShake(0.1f, 0.25f, 0, 0.1f);
    co_await npcZora->GetShot();
    Time::SetScale(1);
  }

  Routine FinaleZoraDidntHelp() {
    AddCutsceneMarker();
    StartRoutine(Perform(npcLaura, {1, RunTo(67), kLookLeft}));
    // Three shots from where Dize stands, then a run to 68 and one more shot. The part ends in
    // cover with the gun drawn, the pose GaryCoverRetreat starts from.
    StartRoutine(Perform(player, {kShoot, Recoil(0.175f), 0.2, kShoot, Recoil(0.175f), 0.2, kShoot, Recoil(0.2f),
                                  kHolster, RunTo(68), 0.1, kLookLeft, kDraw, kShoot, Recoil(0.2f), kHide}));
    StartRoutine(MoonShowdownShoot());
    StartRoutine(Perform(npcWilliams, {RunTo(69), kStop, kOneFrame, kDraw, kShoot, kHide, 0.5, kShootHidden}));
    // RG(1) is hit after pauses of 0.5 and three times 0.25, so 1.25 seconds in, not counting the
    // shots themselves.
    StartRoutine(Perform(RG(1), {0.5, kShoot, 0.25, kShoot, 0.25, kShoot, 0.25, kGetShot}));
    StartRoutine(Perform(RG(2), {kShoot, 0.25, kHide}));
    npcGary->HideWithGun();
    audio->FadeOutAndStop(Channel::Music1, 3);

    co_await npcLaura->WaitForMovement();
    npcGary->SetNextDialog(Dialog::III_4_Gary_fall_back);
    co_await Seconds(5);
    npcGary->LoadAndStartDialog();
    ZoomAndFollowPlayer(ZoomLevel::Close, 2);
  }

  // Kumar's hit has to fall between Moon's shot and Moon's move into cover. A cue list directs one
  // character only, so this is written as a routine.
  Routine MoonShowdownShoot() {
    co_await npcMoon->Shoot();
    npcKumar->GetShot();
    co_await Seconds(0.25f);
    co_await npcMoon->HideWithGun();
  }

  // Gary's pauses add up to 8.6 seconds of covering fire, while the fade starts at least 9.25
  // seconds in. Making the retreat longer would leave Dize and Laura running without him firing.
  Routine GaryCoverRetreat() {
    StartRoutine(Perform(npcGary, {kUnhide, kShoot, 0.2, kShoot, 0.2, kShoot, 0.2, kHide, 3, kShootHidden, 2,
                                   kShootHidden, 3, kShootHidden}));
    audio->FadeOutAndStopMultiple(2, {Channel::Layer1, Channel::Layer2});
    audio->Play(Channel::Music1, Mx().ac_mx_finale_confrontation_over_ending);
    // Laura runs at once. The player first has to leave cover and holster, and so follows a little
    // behind her.
    npcLaura->RunTo(30);
    co_await player->UnhideWithGun();
    co_await player->HolsterGun();
    player->RunTo(30);
    camera->BeginSchedule().PanLinearWithDuration(7, 10).Execute();
    co_await Seconds(1);
    Time::SetScale(0.25f);
    objectiveManager->RemoveAllObjectives();
    co_await Seconds(8.25f);
    co_await FadeIntoEpilog();
  }

  Ref<NpcController> npcKumar, npcGary;
  /// They hold the street.
  std::array<Ref<NpcController>, 3> npcCDIAgents;
  // Counted from 0 here, while RG counts from 1.
  std::array<Ref<NpcController>, 10> npcCDIAgentsRG;
  Ref<NpcController> npcZora, npcWilliams, npcMoon, npcAthos, npcAA1, npcAA2, npcLaura;
  // Each flag is raised by one event and polled by another. The first two are cleared when the
  // waiting routine goes on.
  bool bReadyToBreachFrontDoor = false;
  bool bReadyToBreachBasementDoor = false;
  bool bReadyToBreachCorridorDoor = false;
};

}  // namespace

void AddSceneDirector_III4(TypeRegistry& types) { types.Add<SceneDirector_III4>(); }

}  // namespace sorvane
