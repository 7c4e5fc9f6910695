// The night at Corion Church, where Moore is arming his bomb. Dize goes in with the CDI, or alone with the agency at
// his heels.
#include "dialogs/VoiceoverSchedule.h"
#include "directors/CueSheet.h"
#include "directors/Staging.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "scenes/LevelSectionManager.h"
#include "scenes/SceneEventDispatcher.h"

namespace sorvane {
namespace {

// Plays the church raid along one of two roads, and WithAgency decides which for the whole scene.
// Named events from dialogs and the level start the routines, and some routines dispatch the next
// event themselves. Cutscene markers can pass from one routine to another: StartMoore adds one
// that DizeKnockedOut removes on the agency road. With the CDI, bShotMoore decides how Moore is
// taken, and EndFinale rides on by itself. With the agency, bConvincedGuard decides whether the
// guard lives, and Dize wakes up alone, looks at the bomb and leaves by train.
class SceneDirector_II8 : public SceneDirectorCommons {
  using Self = SceneDirector_II8;

 public:
  SceneDirector_II8()
      : SceneDirectorCommons({.id = StorySceneId::II8,
                              .engineScene = "II-8_Church",
                              .name = "scenes.II8.name",
                              .place = "scenes.II8.place",
                              .date = "scenes.II8.date",
                              .timeOfDay = TimeOfDay::Night}) {
    SceneEvent("II-8_Church", &Self::SceneIntro);
    SceneEvent("moore-prepare-bomb", &Self::MoorePrepareBomb);
    SceneEvent("guard-encounter", &Self::GuardEncounter);
    SceneEvent("moore-encounter", &Self::StartMoore);
    SceneEvent("end-finale", &Self::EndFinale);

    // With the CDI
    InstantEvent("start-briefing", [this] {
      if (!WithAgency()) npcGary->LoadAndStartDialog();
    });
    InstantEvent("talked-to-cdi-outside", [this] { npcGary->SetNextDialog(Dialog::II_8_Gary_lets_go); });
    SceneEvent("cdi-walk-into-church", &Self::CDIWalkIntoChurch);
    SceneEvent("raid-back-area", &Self::RaidBackArea);
    SceneEvent("cdi-go-upstairs", &Self::CDIGoUpstairs);
    SceneEvent("gary-step-closer", [this] { return AdvanceWithGun(npcGary, 54); });
    SceneEvent("moore-drop-bomb", &Self::MooreDropBomb);
    SceneEvent("shoot-moore", &Self::ShootMoore);
    SceneEvent("cdi-arrest-moore", &Self::CDIArrestMoore);

    // With the agency
    InstantEvent("unlock-church-door", [this] {
      // Read much later too: it decides where Dize stops inside, whether Moon shoots the guard,
      // and which monologue plays at the bomb.
      bConvincedGuard = true;
      OpenEntrance();
    });
    InstantEvent("dialog-with-guard-over", [this] { npcGuard->SetNextDialog(Dialog::II_8_Guard_final); });
    SceneEvent("dize-walk-into-church", &Self::DizeWalkIntoChurch);
    SceneEvent("camera-show-agency", &Self::CameraShowAgency);
    SceneEvent("agency-enter-church", &Self::AgencyEnterChurch);
    SceneEvent("agency-attic-entry", &Self::EntryAgency);
    SceneEvent("agency-walk-around-dize", &Self::MoonWalkAroundDize);
    InstantEvent("defended-moore", [this] { ++gameState->iStandingWithZora; });
    SceneEvent("moon-grab-moore", &Self::GetMoore);
    SceneEvent("dize-knocked-out", &Self::DizeKnockedOut);
    SceneEvent("investigated-bomb", &Self::InvestigatedBombCDI);
    SceneEvent("talk-to-guard-survived", &Self::TalkToGuardSurvived);
    InstantEvent("final-guard-conversation-finished", [this] { npcGuard->SetNextDialog(Dialog::II_8_Guard_final); });
    // Belongs to the agency road, as bCanEndScene is set at the end of DizeKnockedOut. EndFinale
    // rides without a train event.
    InstantEvent("scene-end-train",
                 [this] { SpawnOutgoingTrainOnce(bCanEndScene, bTrainSpawned, "train-to-third-act", 0, 5); });
    SceneEvent("train-to-third-act", [this] { return RideTo(StorySceneId::III1, 2); });

    Gate("guard-alive-check", [this] { return bConvincedGuard ? 1 : 2; });
  }

  static void Describe(Type<Self>& type) {
    type.Base<SceneDirectorCommons>();
    type.Field("bConvincedGuard", &Self::bConvincedGuard);
    type.Field("bCanEndScene", &Self::bCanEndScene);
    type.Field("bTrainSpawned", &Self::bTrainSpawned);
    type.Field("bInvestigatedBomb", &Self::bInvestigatedBomb);
    type.Field("bTalkedToGuardSurvived", &Self::bTalkedToGuardSurvived);
    type.Field("bShotMoore", &Self::bShotMoore);
  }

 private:
  // The flag comes from the talk with Zora in the market and is not changed here, so the roads
  // cannot switch midway.
  bool WithAgency() const { return gameState->bSidedWithAgencyAboutChurchRaid; }
  // The order matters: InitializeScene hands out start targets along it. The list is useful only
  // after the members have been filled there.
  std::array<Ref<NpcController>, 5> Unit() const {
    return {npcCDIAgent1, npcCDIAgent2, npcCDIAgent3, npcKumar, npcGary};
  }
  /// The guard may say more than once that it is open.
  static void OpenEntrance() {
    // The lookup may come back empty, so it is tested before use.
    if (const auto blocker = FindObject("Church Entrance Blocker")) blocker->SetActive(false);
  }
  // Works on the first child of the Blockers object. GuardEncounter closes the area on the CDI
  // road and RaidBackArea opens it again.
  static void BlockBackArea(bool blocked) { Named("Blockers").Child(0).SetActive(blocked); }
  bool IsAudible(Channel channel) const { return audio->GetChannel(channel)->NominalVolume() > 0; }

  // Expects the gun to be drawn already, unlike CreepTo, which draws it first. The reference is
  // taken by value, so the routine keeps its own copy across the walk.
  static Routine AdvanceWithGun(Ref<CharacterController> character, int target) {
    co_await character->WalkWithGunTo(target);
    character->StopWithGun();
  }

  void InitializeScene() override {
    SetHeartRate(110);
    npcMoore = Cast::Moore();
    TeleportToTarget(npcMoore, 47);
    npcMoon = Cast::Moon();
    npcZora = Cast::Zora();
    npcGary = Cast::Gary();
    npcGuard = Cast::TempleGuard();
    npcAA1 = Cast::AgencyAgent1();
    npcCDIAgent1 = Cast::CDIAgent1();
    npcCDIAgent2 = Cast::CDIAgent2();
    npcCDIAgent3 = Cast::CDIAgent3();
    npcKumar = Cast::Kumar();

    // The agency road ends setup here, so the CDI unit is neither placed nor given a dialog.
    if (WithAgency()) {
      npcGuard->SetNextDialog(Dialog::II_8_Guard);
      // On this road, a talk started on Moore plays Zora's dialog; StartMoore relies on that by
      // starting it the same way on both roads.
      npcMoore->SetNextDialog(Dialog::II_8_Zora);
      npcMoon->SetNextDialog(Dialog::II_8_Moon_arrest_Brown);
      return;
    }
    npcKumar->SetNextDialog(Dialog::II_8_Kumar);
    npcMoore->SetNextDialog(Dialog::II_8_Moore);
    npcGuard->SetNextDialog(Dialog::II_8_Guard_CDI);
    // Counts up along Unit(): the three agents get 18, 19 and 20, Kumar 21 and Gary 22. A new
    // member in the middle would shift everyone behind it.
    for (int target = 18; const auto& member : Unit()) TeleportToTarget(member, target++);
    npcGary->TurnAround();
    npcGary->SetNextDialog(Dialog::II_8_Gary_briefing);
  }

  // --- Both roads

  Routine SceneIntro() {
    levelSectionManager->SetSpecificSingleSectionActive(2);
    const auto train = SpawnIncomingTrain(8, 0, 12, true);
    SetAtmoZone("atmo-zone_outside");
    co_await NextFrame();
    DispatchSceneEvent("moore-prepare-bomb");
    // Runs in the background, so the music check below does not wait for the ten-second pan.
    StartRoutine(ArrivalPan(11.5f, 10));
    // The ride here leaves the music playing.
    if (!audio->GetChannel(Channel::Layer1)->CurrentClip()) {
      audio->PlayWithIntro(Channel::Layer1, Mx().ac_mx_attack_start_intro, Mx().ac_mx_attack_start_loop);
      // Starts silent along with the first layer, so that StartMoore can bring it in by a fade
      // alone.
      audio->Play(Channel::Layer2, Mx().ac_mx_attack_intense_loop, 0.f);
    }
    co_await train;
    objectiveManager->SetLocalizedObjective("objective.enter-the-church");
    co_await ReplaceGlossaryEntry("people/moore", "people/moore-2");
  }

  Routine MoorePrepareBomb() {
    // The special pose builds on the plain kneel. MooreDropBomb and GetMoore undo the two in
    // reverse order.
    co_await npcMoore->Kneel();
    co_await npcMoore->KneelSpecial();
  }

  Routine GuardEncounter() {
    AddCutsceneMarker();
    if (WithAgency()) {
      // The guard talks while Dize walks up, and control returns on arrival, without waiting for
      // the dialog to end.
      npcGuard->LoadAndStartDialog();
      co_await player->WalkToMultiple({15, 16, 17});
      RemoveCutsceneMarker();
      co_return;
    }
    BlockBackArea(true);
    for (const auto& member : Unit()) member->LookToTheRight();
    // Dispatched, not awaited, so the unit goes in while Dize climbs the steps himself.
    DispatchSceneEvent("cdi-walk-into-church");
    co_await player->WalkToMultiple({15, 16, 17});
    npcGuard->LoadAndStartDialog();
    player->Stop();
    co_await player->DrawGun();
    co_await AdvanceWithGun(player, 40);
    co_await Seconds(4);
    // Removes the marker added at the top, so an exit placed before this call would leave the
    // player without control.
    co_await BeginSearch();
  }

  /// Gives control back.
  Routine BeginSearch() {
    // Callers arrive with the gun drawn and a marker set; both end here.
    co_await player->HolsterGun();
    RemoveCutsceneMarker();
    objectiveManager->SetLocalizedObjective("objective.find-moore");
  }

  Routine CreepTo(int target) {
    player->Stop();
    co_await player->DrawGun();
    co_await player->WalkWithGunTo(target);
    co_await NextFrame();
    // Stops the walk but leaves the gun in hand for the caller, who holsters it or goes on with
    // it.
    player->StopWithGun();
  }

  /// Its marker stays until Dize comes to, or the scene ends.
  Routine StartMoore() {
    // Sent again after SceneIntro, so Moore is at his bomb when the camera finds him.
    DispatchSceneEvent("moore-prepare-bomb");
    if (WithAgency()) {
      TeleportToTarget(npcZora, 1);
      TeleportToTarget(npcAA1, 2);
      TeleportToTarget(npcMoon, 4);
    } else {
      // Both run in the background while Dize creeps forward, so that they come up behind him
      // during the scene.
      StartRoutine(GaryWalkToMoore());
      StartRoutine(KumarWalkToMoore());
    }
    AddCutsceneMarker();
    // The two layers cross over the same five seconds, from the calmer track to the intense one.
    audio->FadeOutAndStop(Channel::Layer1, 5);
    audio->FadeTo(Channel::Layer2, 0.8f, 5);

    co_await CreepTo(10);
    co_await NextFrame();
    co_await player->HideWithGun();
    co_await camera->BeginSchedule().PanSmoothWithDuration(4, 2).ExecuteAndWaitFor();
    co_await Seconds(3);
    co_await player->UnhideWithGun();
    // Starts the talk and lets Dize step forward during it, instead of waiting for it to end.
    npcMoore->LoadAndStartDialog();
    co_await AdvanceWithGun(player, 31);
  }

  Routine EndFinale() {
    // The zoom takes 15 seconds and the picture is gone after 8, so the camera is still moving
    // when it turns dark. The music outlasts the picture by two seconds.
    camera->BeginSchedule().ZoomLinearWithDuration(ZoomLevel::Wide, 15).Execute();
    audio->FadeOutAndStopMultiple(10, {Channel::Layer1, Channel::Layer2});
    co_await Fading::Instance()->FadeOutPictureCustomDurationCo(8, false);
    co_await RideTo(StorySceneId::III1, 2.5f);
  }

  // --- With the CDI

  Routine CDIWalkIntoChurch() {
    using namespace cues;
    // Shared by all four, who take the same way up the steps and part only at their own last
    // target.
    const Cue toSteps = WalkWithGunTo(15, 2), upSteps = WalkWithGunTo(16, 3);
    co_await Seconds(2);
    // Each performance runs in the background and the starts are staggered, so the unit does not
    // move in step: the first agent sets off after 2 seconds, the others at 2.1 and 2.2, Kumar at
    // 2.3 and Gary at 3.3.
    StartRoutine(
        Perform(npcCDIAgent1, {kDraw, kOneFrame, toSteps, upSteps, WalkWithGunTo(35, 2), kStopWithGun, 3, kHolster}));
    co_await Seconds(0.1f);
    StartRoutine(Perform(npcCDIAgent2, {kDraw, toSteps, upSteps, WalkWithGunTo(36, 2), kStopWithGun, 2, kHolster}));
    co_await Seconds(0.1f);
    StartRoutine(Perform(npcCDIAgent3, {kDraw, toSteps, upSteps, WalkWithGunTo(38, 2), 4, kHolster}));
    co_await Seconds(0.1f);
    StartRoutine(Perform(npcKumar, {kDraw, kOneFrame, toSteps, upSteps, WalkWithGunTo(39, 2), 0.5, kHolster}));
    co_await Seconds(1);
    StartRoutine(GaryWalkIntoChurch());
    co_await NextFrame();
  }

  Routine GaryWalkIntoChurch() {
    co_await npcGary->WalkTo(15);
    co_await npcGary->WalkUpSideStairs(16);
    // Gary takes the side stairs with empty hands and draws only at the top, where AdvanceWithGun
    // needs the gun out.
    co_await npcGary->DrawGun();
    co_await AdvanceWithGun(npcGary, 37);
    co_await Seconds(2);
    co_await npcGary->HolsterGun();
  }

  Routine RaidBackArea() {
    // The event can fire on the agency road too, where there is no unit to lead and no blocker to
    // lift.
    if (WithAgency()) co_return;
    AddCutsceneMarker();
    player->Stop();
    TeleportToTarget(npcGary, 41);
    // Not awaited, so that Gary speaks while he walks into view.
    npcGary->WalkTo(42);
    co_await StartDialogNextFrame(npcGary, Dialog::II_8_Gary_go_upstairs);
    co_await Seconds(1);
    co_await npcKumar->WalkTo(43);
    npcKumar->LookToTheLeft();
    // Opens the way only after Kumar has reached his place, and before control goes back to the
    // player.
    BlockBackArea(false);
    RemoveCutsceneMarker();
    co_await NextFrame();
    npcGary->SetNextDialog(Dialog::II_8_Gary_lets_go);
    camera->FollowPlayer();
  }

  Routine CDIGoUpstairs() {
    // Gary is not awaited, so he and Kumar climb together. They share the route up to 28 and then
    // part, Gary to 13 and Kumar to 29.
    npcGary->WalkToMultiple({23, 24, 25, 26, 27, 28, 13});
    co_await npcKumar->WalkToMultiple({23, 24, 25, 26, 27, 28, 29});
    co_await NextFrame();
  }

  Routine GaryWalkToMoore() {
    // Ends a climb that may still be going on. The jump to 13 below is where that climb would have
    // ended, so it does not matter how far he had got; Kumar does the same with 29.
    npcGary->Stop();
    co_await npcGary->DrawGun();
    co_await NextFrame();
    TeleportToTarget(npcGary, 13);
    co_await Seconds(4);
    co_await AdvanceWithGun(npcGary, 44);
  }

  Routine KumarWalkToMoore() {
    npcKumar->Stop();
    co_await NextFrame();
    TeleportToTarget(npcKumar, 29);
    co_await NextFrame();
    co_await npcKumar->DrawGun();
    co_await NextFrame();
    co_await AdvanceWithGun(npcKumar, 45);
  }

  Routine MooreDropBomb() {
    npcMoore->KneelSpecialStop();
    co_await NextFrame();
    npcMoore->KneelStop();
    co_await NextFrame();
  }

  Routine ShootMoore() {
    // CDIArrestMoore reads this to choose between tying Moore up and running to him.
    bShotMoore = true;
    npcKumar->Shoot();
    // A short gap, so that Moore reacts just after the shot rather than with it.
    co_await Seconds(0.15f);
    co_await npcMoore->GetShot();
  }

  Routine CDIArrestMoore() {
    if (bShotMoore) {
      // In the background, so that Dize and Kumar run at the same time.
      StartRoutine(DizeRunToMoore());
      co_await npcKumar->HolsterGun();
      co_await npcKumar->RunTo(14);
      co_return;
    }
    co_await player->HolsterGun();
    // Dize moves out to 14 without being awaited, while Kumar puts his gun away and goes to Moore.
    player->WalkTo(14);
    co_await npcKumar->HolsterGun();
    co_await npcKumar->WalkTo(53);
    npcKumar->KneelExamine();
    co_await npcMoore->GetTiedUp();
  }

  Routine DizeRunToMoore() {
    co_await player->HolsterGun();
    co_await player->RunTo(57);
    co_await NextFrame();
    co_await player->Kneel();
  }

  // --- With the agency

  Routine DizeWalkIntoChurch() {
    // With the CDI, GuardEncounter has already brought Dize inside.
    if (!WithAgency()) co_return;
    AddCutsceneMarker();
    co_await CreepTo(bConvincedGuard ? 32 : 33);
    co_await Seconds(2);
    co_await BeginSearch();
  }

  void SortGuard(SortingLayer layer, int order) {
    npcGuard->Sprite()->sortingLayer = layer;
    npcGuard->Sprite()->sortingOrder = order;
  }

  Routine CameraShowAgency() {
    if (bConvincedGuard) {
      npcGuard->SetNextDialog(Dialog::II_8_Guard_final);
      // The living guard is moved behind other scenery, seated and put at 48, where
      // TalkToGuardSurvived later finds him.
      SortGuard("MG/back", -2200);
      npcGuard->LookToTheLeft();
      npcGuard->SitDown();
      co_await NextFrame();
      TeleportToTarget(npcGuard, 48);
    }
    co_await camera->BeginSchedule().PanSmoothWithDuration(2, 2).ExecuteAndWaitFor();
    // Sent after the pan has ended, so the entrance is in view when the agency comes in.
    DispatchSceneEvent("agency-enter-church");
  }

  Routine AgencyEnterChurch() {
    // Awaited, so the others enter only after the shooting is over. Moon and the agent then walk
    // without being awaited, and Zora's walk sets the length.
    if (!bConvincedGuard) co_await MoonShootsGuard();
    npcMoon->WalkTo(5);
    npcAA1->WalkTo(5);
    co_await Seconds(1);
    camera->BeginSchedule().PanSmoothWithDuration(3, 2).Execute();
    co_await npcZora->WalkTo(5);
  }

  Routine MoonShootsGuard() {
    npcMoore->Stop();
    co_await npcMoon->DrawGun();
    co_await Seconds(0.1f);
    npcMoon->Shoot();
    // Kept in gameState as well as shown, and it is what makes TalkToGuardSurvived leave at once.
    gameState->bChurchGuardShot = true;
    audio->PlaySfx(Sfx().ac_sfx_shot);
    npcGuard->GetShot();
    // Takes the guard out of physics contact; the object switched on below stands in for him as
    // something to investigate.
    npcGuard->Get<Collider>()->SetEnabled(false);
    co_await NextFrame();
    SortGuard("MG/middlewall", 50);
    co_await Seconds(1.5f);
    Named("Investigatables", "Guard").SetActive(true);
    co_await npcMoon->HolsterGun();
    co_await npcMoon->WalkTo(30);
    co_await Seconds(1);
  }

  Routine EntryAgency() {
    DispatchSceneEvent("dize-turn-around");
    camera->BeginSchedule().PanLinearWithDuration(5, 3).Execute();
    PlaceFacingLeft(npcZora, 6);
    PlaceFacingLeft(npcAA1, 7);
    PlaceFacingLeft(npcMoon, 9);
    co_await NextFrame();
    npcMoon->DrawGun();
    co_await Seconds(0.05f);
    npcAA1->DrawGun();
    co_await Seconds(0.1f);
  }

  Routine MoonWalkAroundDize() {
    npcZora->WalkTo(10);
    camera->FollowPlayer();
    npcMoon->HolsterGun();
    npcAA1->HolsterGun();
    co_await Seconds(1.5f);
    npcAA1->WalkTo(11);
    co_await Seconds(0.5f);
    player->HolsterGun();
    // The one walk that is awaited, so the routine ends when Moon is in place for GetMoore.
    co_await npcMoon->WalkTo(46);
  }

  Routine GetMoore() {
    npcMoon->TurnAround();
    npcMoon->WalkTo(55);
    // Talk and walk run together while Moore gets up from the bomb.
    npcMoon->LoadAndStartDialog();
    co_await NextFrame();
    npcMoore->KneelSpecialStop();
    co_await NextFrame();
    co_await npcMoore->KneelStop();
    // Picks up the walk to 55 begun above, so Moon does not kneel down before he gets there.
    co_await npcMoon->WaitForMovement();
    npcMoon->Stop();
    co_await NextFrame();
    npcMoon->KneelExamine();
    co_await npcMoore->GetTiedUp();
  }

  Routine DizeKnockedOut() {
    co_await npcAA1->WalkTo(34);
    co_await player->DrawGun();
    camera->ExecuteParallelShake(0.5f, 1, 0, 0.1f);
    npcAA1->DrawGun();
    player->GetShot();
    co_await Seconds(0.1f);

    // From here the picture is dark, which hides the jumps below and Dize's fall to the ground.
    Fading::Instance()->ShowBlackScreen();
    audio->PlaySfx(Sfx().ac_sfx_knocked_out_church_montage);
    camera->FollowPlayer();
    for (const Channel layer : {Channel::Layer1, Channel::Layer2}) {
      // StartMoore has already faded the first layer out, so a layer without volume is left alone.
      if (IsAudible(layer)) audio->FadeOutAndStop(layer, 5);
    }
    for (const auto& gone : {npcAA1, npcZora, npcMoon, npcMoore}) TeleportToTarget(gone, 0);
    player->Unconscious();
    co_await Seconds(12);

    audio->PlayWithIntro(Channel::Music1, Mx().ac_mx_developments_calm_start, Mx().ac_mx_developments_calm_loop);
    // If the guard was not convinced, the unlock event has not opened the entrance, and Dize needs
    // it to get back to the train.
    if (!bConvincedGuard) OpenEntrance();
    // Started here and awaited after Dize has come to, so control returns only when both the voice
    // and the walk are over.
    const auto voiceover = audio->PlayVoiceover(Vo().ii8_standing_back_up);
    co_await Seconds(5);
    co_await Fading::Instance()->FadeInPictureCustomDurationCo(3);
    co_await DizeComesTo();
    co_await voiceover;
    // Takes off the marker StartMoore put on, which has held the player through the whole agency
    // scene.
    RemoveCutsceneMarker();
    objectiveManager->SetLocalizedObjective("objective.investigate-bomb");
    bCanEndScene = true;
  }

  Routine DizeComesTo() {
    // A long stretch without control: the fixed pauses in this routine alone add up to 32 seconds,
    // before walks and animations.
    co_await Seconds(5);
    co_await player->UnconsciousGetUp();
    co_await Seconds(2);
    player->LookToTheLeft();
    co_await Seconds(2);

    co_await player->WalkTo(49);
    co_await Seconds(0.5f);
    co_await player->KneelExamine();
    co_await Seconds(1);
    co_await player->WalkTo(50);
    co_await NextFrame();
    player->LookToTheRight();
    co_await player->KneelExamine();
    co_await Seconds(1);
    co_await player->WalkTo(51);
    co_await Seconds(0.5f);
    co_await player->SitDownFront();
    co_await Seconds(20);
    co_await player->StandUpFront();
    co_await NextFrame();
    co_await player->WalkTo(52);
    co_await NextFrame();
    player->LookToTheRight();
  }

  Routine InvestigatedBombCDI() {
    VoiceoverSchedule monologue;
    // The first clip depends on the guard's fate; the ending is the same for both, after two
    // pauses.
    monologue.AddClip(bConvincedGuard ? Vo().ii8_guard_alive : Vo().ii8_guard_shot)
        .AddPause()
        .AddPause()
        .AddClip(Vo().ii8_ending);
    audio->PlayVoiceoverSchedule(std::move(monologue));
    co_await NextFrame();
    // Lets TalkToGuardSurvived run; before that, coming near the guard has no effect.
    bInvestigatedBomb = true;
    objectiveManager->SetLocalizedObjective("objective.enter-train");
    co_await NextFrame();
  }

  Routine TalkToGuardSurvived() {
    // The exchange stands last, so an attempt made before the bomb was investigated does not use
    // up the single talk.
    if (gameState->bChurchGuardShot || !bInvestigatedBomb || std::exchange(bTalkedToGuardSurvived, true)) co_return;
    AddCutsceneMarker();
    player->Stop();
    co_await StartDialogNextFrame(npcGuard, Dialog::II_8_Guard_after_Zora);
    player->LookToTheLeft();
    co_await NextFrame();
    // He has been sitting since CameraShowAgency, so he must stand up before he can turn and walk
    // off.
    co_await npcGuard->StandUp();
    co_await NextFrame();
    npcGuard->LookToTheRight();
    co_await Seconds(1);
    co_await npcGuard->WalkTo(56);
    RemoveCutsceneMarker();
  }

  // All filled in InitializeScene on both roads, ahead of the split, so the helpers can use them
  // either way.
  Ref<NpcController> npcZora, npcGary, npcMoore, npcGuard, npcMoon, npcAA1;
  Ref<NpcController> npcCDIAgent1, npcCDIAgent2, npcCDIAgent3, npcKumar;
  bool bConvincedGuard = false;
  bool bCanEndScene = false;
  bool bTrainSpawned = false;
  bool bInvestigatedBomb = false;
  bool bTalkedToGuardSurvived = false;
  bool bShotMoore = false;
};

}  // namespace

// Makes the file-local class known to the type registry; other source files have no other way to
// name it.
void AddSceneDirector_II8(TypeRegistry& types) { types.Add<SceneDirector_II8>(); }

}  // namespace sorvane
