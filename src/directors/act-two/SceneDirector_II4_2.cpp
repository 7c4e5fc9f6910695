// Dize and Gary call on Cox, who shoots Gary. Then Cox is shot, gives up, or burns his office and runs.
#include "directors/Staging.h"
#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "world/SameLevelDoor.h"

namespace sorvane {
namespace {

// How long the screen stays black after Dize is shot, counted from the end of BlackOut to the
// start of the aftermath.
constexpr float kSecondsUnconscious = 34;

// Stages the call on Cox, whose shootout forks into CoxShoots, ShootCox and CoxPersuaded. The
// first leads through a blackout and LostShootoutAftermath to GaryStepAway; the other two meet in
// PoliceComeIn and go on through the talk with wounded Gary and the search of the office to
// FinalGaryDialog. Routines hand over to each other by dispatched events, and a cutscene marker
// may be added in one and removed in another, so markers have to balance along a whole path, not
// within a method. Both endings set bCanEndScene, which SceneEndTrain needs.
class SceneDirector_II4_2 : public SceneDirectorCommons {
  using Self = SceneDirector_II4_2;

 public:
  SceneDirector_II4_2()
      : SceneDirectorCommons({.id = StorySceneId::II4_2,
                              .engineScene = "II-4_LowerMarket",
                              .name = "scenes.II4_2.name",
                              .place = "scenes.II4_1.place",
                              .date = "scenes.II4_2.date",
                              .timeOfDay = TimeOfDay::Night}) {
    SceneEvent("II-4_LowerMarket", &Self::SceneIntro);
    SceneEvent("gary-and-dize-go-to-cox", &Self::GaryAndDizeGoToCox);
    InstantEvent("cox-interrogation-cam", [] { EaseInOn(0, 3); });
    SceneEvent("cox-shoot-gary", &Self::CoxShootout);
    // Await wraps the routine FireAtCox returns, so this event lasts as long as the shot. ShootCox
    // calls the same helper without waiting.
    SceneEvent("fire-at-cox", [this] { return Await(FireAtCox()); });

    SceneEvent("cox-shoots-dize", &Self::CoxShoots);
    SceneEvent("lost-shootout-aftermath", &Self::LostShootoutAftermath);
    SceneEvent("start-bad-outcome-dialog", &Self::StartBadOutcomeDialog);
    SceneEvent("gary-step-away", &Self::GaryStepAway);

    SceneEvent("shoot-cox", &Self::ShootCox);
    SceneEvent("cox-persuaded", &Self::CoxPersuaded);
    SceneEvent("police-dialog-start", &Self::PoliceComeIn);
    SceneEvent("dize-show-badge-to-officers", &Self::DizeShowBadgeToOfficers);
    SceneEvent("police-walk-in", &Self::PoliceWalkIn);
    SceneEvent("dize-check-on-gary", &Self::DizeCheckOnGary);
    SceneEvent("gary-get-up", [this] { return Await(npcGary->GetUp()); });
    SceneEvent("finished-gary-shot-dialog", &Self::FinishedGaryShotDialog);
    SceneEvent("found-intel", &Self::FoundIntel);
    SceneEvent("final-gary-dialog", &Self::FinalGaryDialog);

    SceneEvent("scene-end-train", &Self::SceneEndTrain);
    SceneEvent("train-to-abduction", [this] { return RideTo(StorySceneId::II4_II5, 3); });

    // Lets the dialogue tell a shot Cox from one who gave up; both paths use the same police and
    // Gary events.
    Gate("shot-cox", [this] { return bShotCox ? 1 : 2; });
  }

  // The strings are the names the fields are known by. GaryStepAway sets "bCanEndScene" by such a
  // name, so renaming it means changing both places.
  static void Describe(Type<Self>& type) {
    type.Base<SceneDirectorCommons>();
    type.Field("bCanEndScene", &Self::bCanEndScene);
    type.Field("bTrainSpawned", &Self::bTrainSpawned);
    type.Field("bShotCox", &Self::bShotCox);
  }

 private:
  void InitializeScene() override {
    SetHeartRate(84);
    npcOfficerBlack = Cast::OfficerBlack();
    npcOfficerMarquez = Cast::OfficerMarquez();

    // Until now he has been a voice on the phone.
    npcGary = Cast::Gary();
    PlaceFacingRight(npcGary, 2);
    npcGary->SetNextDialog(Dialog::II_4_Gary_before_Cox);
    npcGary->Sprite()->SetEnabled(true);
    npcGary->Get<Collider>()->SetEnabled(true);

    npcCox = Cast::Cox();
    PlaceFacingRight(npcCox, 3);
    npcCox->SitDown();
    npcCox->SetNextDialog(Dialog::II_4_Cox);
    // SceneDirector_II4_1 switched this blocker off in the same engine scene; here it goes back
    // on.
    Named("Blockers", "Scrap Metal Granny").SetActive(true);
  }

  Routine SceneIntro() {
    OpeningCutscene(NpcTarget(1), 5);
    player->LookToTheLeft();
    co_await NextFrame();
    OpenOnPlayer();
    co_await NextFrame();
    objectiveManager->SetLocalizedObjective("objective.go-to-cox");
  }

  Routine GaryAndDizeGoToCox() {
    AddCutsceneMarker();
    // The layers start together so as to stay in step; two are silent until they are wanted.
    audio->PlayWithIntro(Channel::Layer1, Mx().ac_mx_desperate_measures_intro,
                         Mx().ac_mx_desperate_measures_thrill_loop);
    audio->Play(Channel::Layer2, Mx().ac_mx_desperate_measures_action_loop, 0.f);
    audio->Play(Channel::Layer3, Mx().ac_mx_desperate_measures_calm_loop, 0.f);
    // Dize's walk runs unawaited beside Gary's. They share targets 4 and 5 and then part, to 6 and
    // 7, so as not to stand on the same spot; the second walk does the same with 10 and 11.
    player->WalkToMultiple({4, 5, 6});
    co_await npcGary->WalkToMultiple({4, 5, 7});
    // Gary talks on the way, so his dialogue may outlast the walk. It has to be over before the
    // doorbell dialogue is started on the same character.
    co_await WaitForDialog(npcGary);
    co_await Seconds(0.5f);

    co_await StartDialogNextFrame(npcGary, Dialog::II_4_Gary_doorbell);
    const Ref<Object> door = &Named("Cox Entrance Door");
    audio->PlaySfxOn(Sfx().ac_sfx_cox_doorbell, door);
    co_await Seconds(3);
    door->Get<SameLevelDoor>()->DoorOpens();
    co_await Seconds(1);
    player->WalkToMultiple({8, 9, 10});
    co_await npcGary->WalkToMultiple({8, 9, 11});

    co_await StartDialogNextFrame(npcCox, Dialog::II_4_Cox);
    RemoveCutsceneMarker();
    door->Get<Collider>()->SetEnabled(true);
  }

  // --- The shots

  Routine CoxShootout() {
    SetHeartRate(120);
    co_await npcCox->StandUp();
    audio->FadeOutAndStop(Channel::Layer1, 2);
    // The action layer has been running silently since the walk to the house, so raising its
    // volume brings it in without a restart. The first layer fades out over the same two seconds.
    audio->FadeTo(Channel::Layer2, 1, 2);
    co_await npcCox->DrawGun();

    // Slow motion covers both shots and Cox's dive for cover, and must be set back to 1 below or
    // the rest of the scene would stay slow.
    Time::SetScale(kSlowMotion);
    // Dize's dash, Cox's shots and Gary's fall overlap, so the first and the last run as routines
    // of their own while this one keeps Cox's timing.
    StartRoutine(DizeTakesCover());
    co_await npcCox->Shoot();
    camera->ExecuteParallelShake(0.5f, 0.5f, 0, 0.1f);
    StartRoutine(GaryIsHit());
    co_await Seconds(0.05f);
    co_await npcCox->Shoot();
    co_await Seconds(0.1f);
    npcCox->HideWithGun();
    co_await Seconds(0.25f);
    Time::SetScale(1);
    Named("Cox Desk").Get<Animator>()->SetTrigger("flip");
  }

  Routine DizeTakesCover() {
    co_await player->RunTo(12);
    player->LookToTheLeft();
    co_await player->DrawGun();
    co_await player->HideWithGun();
  }

  Routine GaryIsHit() {
    // Started after the first shot, with its own delay, so that Gary goes down during Cox's second
    // shot; the bookshelf is jolted a moment later.
    co_await Seconds(0.2f);
    npcGary->GetShot();
    co_await Seconds(0.1f);
    Named("Cox Bookshelf").Get<Animator>()->SetTrigger("bump");
  }

  // Returns the shot's routine instead of waiting for it, which leaves the caller to choose: the
  // "fire-at-cox" event waits, ShootCox times Cox's reaction against it.
  AwaitableRoutine FireAtCox() {
    camera->ExecuteParallelShake(0.1f, 0.25f, 0, 0.1f);
    return player->ShootHidden();
  }

  // --- Cox wins

  Routine CoxShoots() {
    // Stays in place through the blackout. LostShootoutAftermath adds a second marker, and
    // GaryStepAway removes both.
    AddCutsceneMarker();
    gameState->bCoxBurnedDown = true;
    co_await player->UnhideWithGun();
    co_await npcCox->ShootHidden();
    camera->BeginSchedule().Shake(0.5f, 0.5f, 0, 0.1f).Execute();
    player->GetShot();
    camera->ExecuteParallelShake(0.3f, 0.75f, 0, 0.1f);
    audio->FadeOutAndStop(Channel::Layer1, 1);
    audio->FadeOutAndStop(Channel::Layer2, 8);
    // Cox escapes in parallel while the picture flickers out, so the screen does not wait for him.
    StartRoutine(CoxRunsOff());
    co_await NextFrame();
    co_await BlackOut();
    co_await Seconds(kSecondsUnconscious);
    DispatchSceneEvent("lost-shootout-aftermath");
  }

  Routine CoxRunsOff() {
    audio->PlaySfx(Sfx().ac_sfx_cox_knocked_out_montage);
    co_await Seconds(0.5f);
    co_await npcCox->HolsterGun();
    co_await Seconds(0.5f);
    co_await npcCox->RunTo(9);
    // Once he has run to target 9 he is moved to target 0, away from the spot where the office
    // scene takes place.
    TeleportToTarget(npcCox, 0);
  }

  /// The picture flickers, ever more slowly, and stays black.
  static Routine BlackOut() {
    struct Blink {
      float shut, open;
    };
    // Each pair gives seconds of black, then seconds of picture. The four blinks take 0.1, 0.15,
    // 0.25 and 0.45 seconds, 0.95 in all, before the screen goes black for good.
    static constexpr Blink kBlinks[] = {{0.05f, 0.05f}, {0.05f, 0.1f}, {0.1f, 0.15f}, {0.2f, 0.25f}};
    const auto fading = Fading::Instance();
    for (const Blink& blink : kBlinks) {
      fading->ShowBlackScreen();
      co_await Seconds(blink.shut);
      fading->HideBlackScreen();
      co_await Seconds(blink.open);
    }
    fading->ShowBlackScreen();
    co_await NextFrame();
  }

  // Rebuilds the street behind the black screen: fire, burnt house, crowd and officers are
  // switched on or moved, and Dize lies at target 18. The picture comes back only in
  // StartBadOutcomeDialog, so everything that would look like a jump has to happen here first.
  Routine LostShootoutAftermath() {
    AddCutsceneMarker();
    SetHeartRate(110);
    Named("Shootout particles", "Fire particles").SetActive(true);
    Named("Burnt building").Get<SpriteRenderer>()->SetEnabled(true);
    TeleportToTarget(npcOfficerMarquez, 21);
    npcOfficerMarquez->SetNextDialog(Dialog::II_7_Marquez_stop);
    npcOfficerMarquez->LookToTheRight();
    SetCollider("Cox Blocker", true);
    Named("Scene II4_2", "Curious crowd right").SetActive(true);
    TeleportToTarget(player, 18);
    player->Unconscious();
    co_await NextFrame();

    // The camera skips to the player instead of panning, since Dize has just been teleported and a
    // pan would sweep across the whole street.
    camera->BeginSchedule().SkipToPlayer().AndAfterwards().FollowPlayer(true).Execute();
    TeleportToTarget(npcGary, 19);
    co_await npcGary->GetUp();
    npcGary->SetNextDialog(Dialog::II_4_Gary_after_fire);
    npcGary->LookToTheRight();
    PlaceFacingLeft(npcOfficerBlack, 20);
    npcOfficerBlack->SetNextDialog(Dialog::II_4_Black_manhunt);
    DispatchSceneEvent("start-bad-outcome-dialog");
  }

  Routine StartBadOutcomeDialog() {
    co_await Seconds(2);
    // The calm layer has been playing at zero volume since the walk to Cox, so it only needs
    // fading up.
    audio->FadeTo(Channel::Layer3, 0.7f, 5);
    co_await Fading::Instance()->FadeInPictureCustomDurationCo(5);
    npcGary->LoadAndStartDialog();
    co_await npcGary->WalkTo(27);
    co_await Seconds(0.5f);
    // The helping and the being helped are two animations that must run together. Gary's is
    // started and kept, Dize's is awaited, and then Gary's, so he does not step away before both
    // are done.
    const AwaitableRoutine helping = npcGary->HelpUp();
    co_await player->GetHelpedUp();
    co_await helping;
    DispatchSceneEvent("gary-step-away");
  }

  Routine GaryStepAway() {
    co_await npcGary->WalkTo(19);
    npcGary->LookToTheRight();
    // Gary's speech began in the previous event and may still be going on. His next dialogue, the
    // objective and the player's freedom wait for its end.
    co_await WaitForDialog(npcGary);
    npcGary->SetNextDialog(Dialog::II_7_Gary_cant_believe);
    ZoomAndFollowPlayer(ZoomLevel::Normal, 2);
    objectiveManager->SetLocalizedObjective("objective.enter-train");
    SetBool("bCanEndScene", true);
    // One from the shot, and one from the aftermath.
    RemoveCutsceneMarker();
    RemoveCutsceneMarker();
  }

  // --- Dize wins

  void CalmTheMusic() {
    // Brings the music down after either victory: the action layer fades out and stops, and the
    // calm one, silent until now, rises to 0.6.
    audio->FadeOutAndStop(Channel::Layer2, 5);
    audio->FadeTo(Channel::Layer3, 0.6f, 5);
  }

  Routine ShootCox() {
    AddCutsceneMarker();
    bShotCox = true;
    // Not awaited on purpose: Cox is hit 0.4 seconds after the call, while the shooting animation
    // may still be running.
    FireAtCox();
    co_await Seconds(0.4f);
    npcCox->GetShotHidden();
    npcCox->Get<Collider>()->SetEnabled(false);
    CalmTheMusic();
    co_await Seconds(0.3f);
    Named("Shootout particles", "Cox Blood").SetActive(true);
    co_await Seconds(1.2f);

    co_await player->UnhideWithGun();
    co_await Seconds(1);
    co_await player->WalkWithGunTo(13);
    // Dize's gun is put away on this path. DizeShowBadgeToOfficers relies on that and skips its
    // own holstering when bShotCox is set.
    co_await player->HolsterGun();
    co_await Seconds(0.5f);
    co_await player->KneelExamine();
    // Lifted before the dispatch, because PoliceComeIn adds and removes a marker of its own.
    RemoveCutsceneMarker();
    DispatchSceneEvent("police-dialog-start");
  }

  // Cox comes out, puts his gun away and raises his hands step by step before Dize leaves cover.
  // bShotCox stays false here, which steers the later police and Gary routines.
  Routine CoxPersuaded() {
    AddCutsceneMarker();
    gameState->bGotCox = true;
    co_await npcCox->UnhideWithGun();
    co_await NextFrame();
    co_await npcCox->HolsterGun();
    co_await NextFrame();
    co_await npcCox->RaiseHands();
    CalmTheMusic();
    co_await player->UnhideWithGun();
    // Dize keeps the gun drawn and walks to target 17 while Cox goes on talking; the wait below is
    // for the dialogue, not for the walk.
    player->WalkWithGunTo(17);
    co_await WaitForDialog(npcCox);
    npcCox->LookToTheLeft();
    npcCox->SetNextDialog(Dialog::II_4_Cox_quiet);
    RemoveCutsceneMarker();
    DispatchSceneEvent("police-dialog-start");
  }

  // Shows the officers outside and then returns to the office: two seconds of panning towards
  // target 1, with a hold, and two seconds back to target 0. The marker is lifted before the hold,
  // so the rest of the camera move runs without it.
  Routine PoliceComeIn() {
    SetHeartRate(108);
    AddCutsceneMarker();
    camera->BeginSchedule().PanLinearWithDuration(1, 2).Execute();
    npcOfficerBlack->SetNextDialog(Dialog::II_7_Officer_Black_open_up);
    co_await NextFrame();
    TeleportToTarget(npcOfficerBlack, 25);
    npcOfficerBlack->LoadAndStartDialog();
    PlaceFacingLeft(npcOfficerMarquez, 26);
    npcOfficerMarquez->SetNextDialog(Dialog::II_7_Marquez_gunshots);
    npcOfficerMarquez->DrawGun();
    Named("Scene II4_2", "Curious crowd left").SetActive(true);
    RemoveCutsceneMarker();
    co_await Seconds(4);
    co_await camera->BeginSchedule().PanLinearWithDuration(0, 2).ExecuteAndWaitFor();
  }

  Routine DizeShowBadgeToOfficers() {
    // After persuading Cox, Dize still has the gun out and must put it away before showing the
    // badge. After shooting him it is already holstered.
    if (!bShotCox) {
      co_await player->HolsterGun();
      co_await Seconds(0.25f);
    }
    player->LookToTheRight();
    co_await Seconds(0.5f);
    player->TakeOutBadge();
    co_await Seconds(4);
    co_await player->PutAwayBadge();
  }

  Routine PoliceWalkIn() {
    // The officers were last seen outside. They are placed at the inner targets and walk on from
    // there, Black first and awaited, Marquez after him.
    TeleportToTarget(npcOfficerBlack, 14);
    co_await npcOfficerBlack->DrawGun();
    co_await npcOfficerBlack->WalkWithGunTo(15);
    TeleportToTarget(npcOfficerMarquez, 16);
    npcOfficerMarquez->WalkWithGunTo(22);
  }

  Routine DizeCheckOnGary() {
    AddCutsceneMarker();
    npcOfficerBlack->SetNextDialog(bShotCox ? Dialog::II_4_Black_got_this : Dialog::II_4_Black_dont_move);
    if (bShotCox) {
      // With Cox shot there is nobody to hold at gunpoint, so Black puts his gun away and goes to
      // target 13, where Dize knelt. Otherwise he keeps it drawn.
      co_await npcOfficerBlack->HolsterGun();
      co_await Seconds(0.5f);
      npcOfficerBlack->WalkTo(13);
    }
    StartRoutine(MarquezGuardsTheDoor());
    // Dize is at target 13 after the shooting and has to come over to Gary. After the surrender
    // CoxPersuaded has already sent Dize to target 17, so a short pause is enough.
    if (bShotCox) {
      co_await player->WalkTo(17);
    } else {
      co_await Seconds(0.5f);
    }
    co_await StartDialogNextFrame(npcGary, Dialog::II_7_Gary_shot);
    RemoveCutsceneMarker();
  }

  Routine MarquezGuardsTheDoor() {
    co_await npcOfficerMarquez->HolsterGun();
    npcOfficerMarquez->WalkTo(16);
  }

  Routine FinishedGaryShotDialog() {
    npcGary->SetNextDialog(Dialog::II_7_Gary_lets_see);
    camera->BeginSchedule().FollowPlayer(true).Execute();
    objectiveManager->SetLocalizedObjective("objective.look-around-cox");
    co_await NextFrame();
    audio->FadeOutAndStopMultiple(5, {Channel::Layer1, Channel::Layer2, Channel::Layer3});
    // The clues get their colliders only now, so they cannot be examined during the shootout or
    // the police scene.
    for (const char* clue : {"Hard drives", "Door", "Pin board", "Certificate"}) SetCollider(clue, true);
  }

  /// The marker stays until the last word of Gary's dialogue.
  Routine FoundIntel() {
    AddCutsceneMarker();
    co_await StartDialogNextFrame(npcGary, Dialog::II_7_Gary_harddrives);
    // Dize steps aside to target 23 while Gary goes to 24, so that he is not held up on his way to
    // the find.
    StartRoutine(DizeMakesRoom());
    co_await npcGary->WalkTo(24);
  }

  Routine DizeMakesRoom() {
    co_await player->WalkTo(23);
    player->LookToTheLeft();
  }

  Routine FinalGaryDialog() {
    SetHeartRate(97);
    ZoomAndFollowPlayer(ZoomLevel::Normal, 5);
    co_await NextFrame();
    npcGary->SetNextDialog(Dialog::II_7_Gary_final);
    npcGary->TakeOutCell();
    objectiveManager->SetLocalizedObjective("objective.enter-train");
    // Sets the same flag as GaryStepAway does on the losing path, so one train event serves both
    // endings.
    bCanEndScene = true;
    // Balances the marker FoundIntel added. That routine ends without removing it, so the player
    // regains control only here.
    RemoveCutsceneMarker();
    co_await NextFrame();
  }

  // --- The way home

  /// Dize begins the scene beside its trigger, and Cox's later entry tells what his office gives away.
  Routine SceneEndTrain() {
    if (!bCanEndScene) co_return;
    // The permission argument is plainly true because the check above has already been passed;
    // bTrainSpawned keeps a second visit to the trigger from calling another train.
    if (SpawnOutgoingTrainOnce(true, bTrainSpawned, "train-to-abduction", 0, 0)) co_await NextFrame();
    co_await ReplaceGlossaryEntry("people/cox", "people/cox-2");
  }

  Ref<NpcController> npcGary, npcCox, npcOfficerBlack, npcOfficerMarquez;
  bool bCanEndScene = false;
  bool bTrainSpawned = false;
  bool bShotCox = false;
};

}  // namespace

void AddSceneDirector_II4_2(TypeRegistry& types) { types.Add<SceneDirector_II4_2>(); }

}  // namespace sorvane
