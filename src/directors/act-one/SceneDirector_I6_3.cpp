// The Lower Precinct, third part: the pier, where the shooter's boat lies and Ed's berth can be paid for.
#include "directors/act-one/LowerPrecinctDirector.h"
#include "engine/animation/Animator.h"
#include "persistence/GameCell.h"
#include "scenes/SceneEventDispatcher.h"

namespace sorvane {
namespace {

// Runs the pier as a set of named events, each bound in the constructor to a coroutine or a short
// handler, with gates that turn flags into 1 or 2. InitializeScene places the cast and sets their
// first dialogs. Harry's first talk then splits the play: with the correct boat id already sent he
// opens the harbor at once, otherwise the way leads through Quinn. Two clues on the boat complete
// its objectives, Ed's berth runs beside all this, and the train goes on to I6_I7 or I7. Results
// that later scenes read go into gameState.
class SceneDirector_I6_3 final : public LowerPrecinctDirector {
  using Self = SceneDirector_I6_3;

 public:
  // Handlers given to SceneEvent return a Routine and may wait over frames; those given to
  // InstantEvent finish in one call. The npc references are still empty here, so a handler that
  // uses one must not run before InitializeScene has filled them.
  SceneDirector_I6_3()
      : LowerPrecinctDirector(StorySceneId::I6_3, "scenes.I6_3.name", "scenes.I6_3.place", "scenes.I6_3.date") {
    SceneEvent(kEngineScene, &Self::SceneIntro);
    SceneEvent("start-investigation-music", &Self::StartInvestigationMusic);
    SceneEvent("start-red-herring-music", &Self::StartRedHerringMusic);
    SceneEvent("call-from-saito", &Self::CallFromSaito);
    InstantEvent("first-call-with-saito-over",
                 [this] { objectiveManager->SetLocalizedObjective("objective.check-harbor"); });

    SceneEvent("start-harry-dialog", &Self::StartHarryDialog);
    InstantEvent("first-harry-talk-over", [this] { FirstHarryTalkOver(); });
    InstantEvent("second-talk-harry-over", [this] { npcHarry->SetNextDialog(Dialog::I_6_Harry_waiting); });
    InstantEvent("talked-to-greg", [this] { npcGreg->SetNextDialog(Dialog::I_6_Greg_waiting); });

    // The cigarette count only decides the flag, not the walk to Quinn: at 0 bCigRemaining keeps
    // its value, at 1 or more it turns true.
    InstantEvent("check-nr-of-cigs", [this] {
      DispatchSceneEvent("dize-stop-at-quinn");
      if (GameCell::Current()->numberOfAvailableCigarettes > 0) bCigRemaining = true;
    });
    SceneEvent("dize-stop-at-quinn", &Self::DizeStopAtQuinn);
    SceneEvent("give-quinn-a-cig", &Self::GiveQuinnACig);
    SceneEvent("talked-to-quinn-and-gave-cigarette", &Self::TalkedToQuinnAndGaveCigarette);
    SceneEvent("talked-to-quinn", &Self::TalkedToQuinn);
    InstantEvent("talked-to-quinn-about-boat", [this] { bTalkedToQuinnAboutBoatAlready = true; });
    SceneEvent("last-talk-with-quinn-over-solved-boat", &Self::LastTalkWithQuinnOverSolvedBoat);
    SceneEvent("last-talk-with-quinn-over-didnt-solve-boat", &Self::LastTalkWithQuinnOverDidntSolveBoat);
    SceneEvent("set-up-harry-opening-harbor", &Self::SetUpHarryOpeningHarbor);
    SceneEvent("harry-open-door", &Self::HarryOpenDoor);

    SceneEvent("sneak-onto-boat", &Self::SneakOntoBoat);
    InstantEvent("investigated-first-aid-kit", [this] { Investigated(bInvestigatedFirstAidKit); });
    InstantEvent("investigated-sink", [this] { Investigated(bInvestigatedSink); });
    InstantEvent("lower-precinct-enter-train", [this] { ObjectiveEnterTrain(); });

    InstantEvent("talked-to-ed-about-diaz", [this] {
      npcEd->SetNextDialog(Dialog::I_5_Ed_waiting_1);
      npcHarborMaster->SetNextDialog(Dialog::I_6_Harbormaster_Eds_spot);
    });
    InstantEvent("promised-to-help-ed", [this] { gameState->bPromisedToHelpEd = true; });
    SceneEvent("dize-send-number-to-ed", &Self::DizeSendNumberToEd);
    InstantEvent("asked-about-ed", [this] { bAskedHarborMasterAboutEd = true; });
    InstantEvent("payed-for-ed", [this] { gameState->bPayedForEdsSpot = true; });
    InstantEvent("refused-to-pay-for-ed", [this] { bRefusedToPayForEd = true; });
    SceneEvent("talked-to-harbormaster-about-ed", &Self::TalkedToHarbormasterAboutEd);
    InstantEvent("talked-to-ed-about-boyt", [this] { TalkedToEdAboutBoyt(); });

    // bCanEndScene turns true only in StartHarryDialog, once Dize has come down the stairs, so
    // until then this call is given false.
    InstantEvent("train-enters",
                 [this] { SpawnOutgoingTrainOnce(bCanEndScene, bTrainSpawned, "train-to-cdi-hq", 0, 5); });
    SceneEvent("train-to-cdi-hq", &Self::TrainToCDIHQ);

    Gate("found-correct-boat-id", [this] { return gameState->bSentCorrectBoatID ? 1 : 2; });
    // Numbered the other way round from the gates beside it: here the set flag gives 2 and the
    // clear one gives 1.
    Gate("in-canal", [this] { return gameState->bSolvedDiazEscape ? 2 : 1; });
    Gate("solved-boat", [this] { return gameState->bSolvedBoatMystery ? 1 : 2; });
    Gate("asked-about-ed", [this] { return bAskedHarborMasterAboutEd ? 1 : 2; });
    Gate("talked-to-quinn-or-not", [this] { return bTalkedToQuinnAboutBoatAlready ? 1 : 2; });
  }

  // Each flag is registered under its own name as a string, so renaming a member means looking at
  // its string too. The npc references stay out, since InitializeScene fetches them.
  static void Describe(Type<Self>& type) {
    type.Base<SceneDirectorCommons>();
    type.Field("bAskedHarborMasterAboutEd", &Self::bAskedHarborMasterAboutEd);
    type.Field("bInvestigatedFirstAidKit", &Self::bInvestigatedFirstAidKit);
    type.Field("bInvestigatedSink", &Self::bInvestigatedSink);
    type.Field("bCanEndScene", &Self::bCanEndScene);
    type.Field("bTrainSpawned", &Self::bTrainSpawned);
    type.Field("bCigRemaining", &Self::bCigRemaining);
    type.Field("bGaveQuinnACig", &Self::bGaveQuinnACig);
    type.Field("bTalkedToQuinnAboutBoatAlready", &Self::bTalkedToQuinnAboutBoatAlready);
    type.Field("bRefusedToPayForEd", &Self::bRefusedToPayForEd);
    type.Field("bPlayingInvestigationMusic", &Self::bPlayingInvestigationMusic);
    type.Field("bPlayingRedHerringMusic", &Self::bPlayingRedHerringMusic);
    type.Field("bFirstEnteredRedHerring", &Self::bFirstEnteredRedHerring);
  }

 private:
  void InitializeScene() override {
    SetHeartRate(81);
    npcSaito = Cast::Saito();
    npcSaito->SetNextDialog(gameState->bSolvedDiazEscape ? Dialog::I_6_Saito_boat : Dialog::I_6_Saito_call);
    npcHarry = Cast::Harry();
    TeleportToTarget(npcHarry, 30);
    npcHarry->SetNextDialog(Dialog::I_6_Harry_1);
    npcGreg = Cast::Greg();
    TeleportToTarget(npcGreg, 33);
    npcGreg->SetNextDialog(Dialog::I_6_Greg_waiting);
    npcQuinn = Cast::Quinn();
    TeleportToTarget(npcQuinn, 32);
    npcQuinn->SetNextDialog(Dialog::I_6_Quinn_waiting);
    npcQuinn->LookToTheLeft();
    npcQuinn->SitDown();
    npcHarborMaster = Cast::HarborMaster();
    TeleportToTarget(npcHarborMaster, 29);
    // Only a default: with the Diaz escape solved, the branch below replaces it by the dialog
    // about Ed's spot.
    npcHarborMaster->SetNextDialog(Dialog::I_6_Harbormaster_waiting1);
    npcEd = Cast::Ed();
    if (gameState->bSolvedDiazEscape) {
      // Dize has met Ed at the canal, and Ed is still there.
      npcHarborMaster->SetNextDialog(Dialog::I_6_Harbormaster_Eds_spot);
    } else {
      // Ed is placed on the pier only while the escape is unsolved. TalkedToHarbormasterAboutEd
      // relies on the same flag when it chooses between a phone call and a dialog on the spot.
      PlaceFacingLeft(npcEd, 34);
      npcEd->SetNextDialog(Dialog::I_5_I_6_Ed_harbor_spot);
    }
    OpenHideoutDoor();
  }

  Routine SceneIntro() {
    OpeningCutscene(NpcTarget(41), 0);
    player->LookToTheLeft();
    co_await NextFrame();
    OpenOnPlayer();
    co_await NextFrame();
    objectiveManager->SetLocalizedObjective("objective.enter-train");
    DispatchSceneEvent("start-investigation-music");
  }

  /// Both channels play on; only the one that is heard changes.
  Routine CrossFade(Channel in, float volume, Channel out) {
    // Neither fade is awaited, so the routine ends after one frame while both may still be
    // running.
    audio->FadeTo(in, volume, 2);
    co_await NextFrame();
    audio->FadeTo(out, 0, 1);
  }

  // May be fired repeatedly: std::exchange sets the flag and returns its old value, so the fade
  // runs only on a change. First call: old value false, Music1 rises to 0.5. Second call in a row:
  // old value true, the fade is skipped. Clearing the other flag is what lets the red herring
  // music come back.
  Routine StartInvestigationMusic() {
    PlayPrecinctMusicIfSilent();
    if (!std::exchange(bPlayingInvestigationMusic, true)) {
      bPlayingRedHerringMusic = false;
      co_await CrossFade(Channel::Music1, 0.5f, Channel::Music2);
    }
    co_await NextFrame();
  }

  Routine StartRedHerringMusic() {
    // This flag is never cleared, so Play is called on the first visit only; later visits merely
    // raise Music2 to 0.25 again.
    if (!std::exchange(bFirstEnteredRedHerring, true)) audio->Play(Channel::Music2, Mx().ac_mx_harbor_loop);
    if (!std::exchange(bPlayingRedHerringMusic, true)) {
      bPlayingInvestigationMusic = false;
      co_await CrossFade(Channel::Music2, 0.25f, Channel::Music1);
    }
    co_await NextFrame();
  }

  Routine CallFromSaito() {
    co_await Seconds(0.5);
    npcSaito->StartPhoneCall(true);
  }

  // --- The gate

  Routine StartHarryDialog() {
    AddCutsceneMarker();
    player->Stop();
    // The talk starts first, and 2 seconds later the walk to the stairs and down them begins under
    // it.
    npcHarry->LoadAndStartDialog();
    co_await Seconds(2);
    co_await player->WalkTo(38);
    co_await player->WalkDownSideStairs(39);
    // Not awaited: the marker is removed and bCanEndScene is set while Dize may still be walking
    // the last stretch.
    player->WalkTo(40);
    RemoveCutsceneMarker();
    bCanEndScene = true;
    co_await NextFrame();
  }

  // Decides how the harbor is reached. With the correct id sent, the door opens now, and Quinn and
  // Greg keep the waiting dialogs from InitializeScene. Otherwise it stays shut and Harry, Quinn
  // and Greg all get new dialogs. The message comes last in both cases, after the objectives have
  // been added.
  void FirstHarryTalkOver() {
    objectiveManager->ObjectiveCompleted("objective.check-harbor");
    if (gameState->bSentCorrectBoatID) {
      AdmitToTheBoat();
      OpenHarborDoor();
    } else {
      npcHarry->SetNextDialog(Dialog::I_6_Harry_2);
      objectiveManager->AddObjective("objective.investigate-harbor-optional", false);
      npcQuinn->SetNextDialog(Dialog::I_6_Quinn);
      npcGreg->SetNextDialog(Dialog::I_6_Greg);
    }
    objectiveManager->AddObjective("objective.enter-train", false);
    objectiveManager->ShowDefaultObjectivesAddedMessage();
  }

  // The later of the two ways in, for when SetUpHarryOpeningHarbor has added
  // objective.talk-to-guard. It shares its two helpers with FirstHarryTalkOver.
  Routine HarryOpenDoor() {
    objectiveManager->ObjectiveCompleted("objective.talk-to-guard");
    AdmitToTheBoat();
    co_await NextFrame();
    OpenHarborDoor();
    // Either answer about the berth, paid or refused, settles this objective. With neither given
    // it is left for TalkedToEdAboutBoyt to complete.
    if (gameState->bPayedForEdsSpot || bRefusedToPayForEd)
      objectiveManager->ObjectiveCompleted("objective.investigate-harbor");
    objectiveManager->ShowDefaultObjectivesAddedMessage();
  }

  // The blocker is a collider apart from the door, so OpenHarborDoor alone would leave it switched
  // on. Both callers need both helpers.
  void AdmitToTheBoat() {
    SetCollider("Harbor Blocker", false);
    npcHarry->SetNextDialog(Dialog::I_6_Harry_waiting);
    objectiveManager->AddObjective("objective.investigate-boat", false);
  }

  void OpenHarborDoor() {
    Object& door = Named("HarborDoor");
    door.Get<Animator>()->SetBool("DoorIsOpen", true);
    audio->PlaySfxOn(Sfx().ac_sfx_harbor_door_open, &door);
  }

  // --- Quinn

  Routine StandBesideQuinn() {
    co_await player->WalkTo(51);
    player->LookToTheLeft();
  }

  Routine DizeStopAtQuinn() {
    player->Stop();
    co_await StandBesideQuinn();
  }

  Routine GiveQuinnACig() {
    co_await player->WalkTo(53);
    co_await NextFrame();
    // Not awaited, so giving and taking play together; the wait is on Quinn's half.
    player->GiveCigarette();
    co_await npcQuinn->TakeCigarette();
    bGaveQuinnACig = true;
    int& cigarettes = GameCell::Current()->numberOfAvailableCigarettes;
    // The floor keeps the count from going negative: 3 becomes 2, while 0 gives max(-1, 0), which
    // is 0.
    cigarettes = std::max(cigarettes - 1, 0);
    co_await Seconds(0.5);
    co_await StandBesideQuinn();
  }

  Routine TalkedToQuinnAndGaveCigarette() {
    AddCutsceneMarker();
    npcQuinn->SetNextDialog(Dialog::I_6_Quinn_3);
    co_await GiveQuinnACig();
    npcQuinn->LoadAndStartDialog();
    RemoveCutsceneMarker();
  }

  // Looks at whether the cigarette has been given by now. If so, Quinn_3 starts straight away; if
  // not, Quinn_2 is only set as the next dialog and nothing is started.
  Routine TalkedToQuinn() {
    co_await NextFrame();
    npcQuinn->SetNextDialog(bGaveQuinnACig ? Dialog::I_6_Quinn_3 : Dialog::I_6_Quinn_2);
    co_await NextFrame();
    if (!bGaveQuinnACig) co_return;
    npcQuinn->LoadAndStartDialog();
    co_await NextFrame();
  }

  Routine LastTalkWithQuinnOverSolvedBoat() {
    AddCutsceneMarker();
    ++gameState->investigationScore;
    npcQuinn->SetNextDialog(Dialog::I_6_Quinn_waiting);
    // Started alongside instead of awaited, so Quinn's walk goes on under the fade.
    StartRoutine(QuinnLookAtBoat());
    co_await Fading::Instance()->FadeOutPictureCustomDurationCo(1, false);
    co_await Seconds(1);
    // Dize is moved and the camera jumps only after the picture has faded out; any earlier and the
    // jump would be seen.
    PlaceFacingLeft(player, 44);
    npcQuinn->SetNextDialog(Dialog::I_6_Quinn_boat_id);
    camera->BeginSchedule().SkipToPlayer().AndAfterwards().FollowPlayer(true).Execute();
    co_await Seconds(0.25);
    co_await Fading::Instance()->FadeInPictureCustomDurationCo(2);
    npcQuinn->LoadAndStartDialog();
    RemoveCutsceneMarker();
  }

  Routine QuinnLookAtBoat() {
    co_await npcQuinn->StandUp();
    co_await npcQuinn->WalkTo(42);
    // Takes the stairs the opposite way from Dize in StartHarryDialog, who walks to 38 and then
    // down to 39: Quinn is set at 39 and climbs to 38.
    TeleportToTarget(npcQuinn, 39);
    co_await npcQuinn->WalkUpSideStairs(38);
    co_await npcQuinn->WalkTo(43);
  }

  Routine LastTalkWithQuinnOverDidntSolveBoat() {
    npcQuinn->SetNextDialog(Dialog::I_6_Quinn_waiting);
    objectiveManager->SetLocalizedObjective("objective.enter-train");
    co_await NextFrame();
    co_await WaitForDialog(npcQuinn);
    co_await NextFrame();
    npcQuinn->SetNextDialog(Dialog::I_6_Quinn_waiting);
  }

  // Closes the Quinn branch. It waits for the talk to end before changing Quinn's dialog or
  // sending Quinn away. bSolvedBoatMystery is read by the solved-boat gate here and by
  // found-boat-id in I7, and Harry gets the dialog for opening the door.
  Routine SetUpHarryOpeningHarbor() {
    co_await WaitForDialog(npcQuinn);
    co_await NextFrame();
    npcQuinn->SetNextDialog(Dialog::I_6_Quinn_waiting);
    StartRoutine(QuinnWalkBackToBar());
    objectiveManager->AddObjective("objective.talk-to-guard", false);
    gameState->bSolvedBoatMystery = true;
    npcHarry->SetNextDialog(Dialog::I_6_Harry_open_door);
    co_await NextFrame();
    npcGreg->SetNextDialog(Dialog::I_6_Greg_waiting);
  }

  Routine QuinnWalkBackToBar() {
    // Quinn may still be moving from QuinnLookAtBoat, which is not awaited, so that movement is
    // waited for before the next one is ordered.
    co_await npcQuinn->WaitForMovement();
    co_await npcQuinn->WalkTo(32);
    npcQuinn->Stop();
    co_await NextFrame();
    npcQuinn->SitDown();
  }

  // --- The boat

  Routine SneakOntoBoat() {
    AddCutsceneMarker();
    player->Stop();
    co_await player->DrawGun();
    co_await player->WalkWithGunTo(37);
    co_await Seconds(0.25);
    co_await player->HolsterGun();
    RemoveCutsceneMarker();
  }

  // Takes the flag by reference so that both clues share one check, in either order. First-aid kit
  // first: the sink is still false and nothing is sent; then the sink makes both true and the
  // event goes out.
  void Investigated(bool& clue) {
    clue = true;
    if (bInvestigatedFirstAidKit && bInvestigatedSink) DispatchSceneEvent("lower-precinct-enter-train");
  }

  void ObjectiveEnterTrain() {
    objectiveManager->ObjectiveCompleted("objective.investigate-harbor-optional");
    objectiveManager->ObjectiveCompleted("objective.investigate-boat");
    objectiveManager->ShowDefaultObjectivesAddedMessage();
  }

  // --- Ed's berth

  Routine DizeSendNumberToEd() {
    AddCutsceneMarker();
    co_await player->TakeOutCell();
    co_await Seconds(1);
    TransferData(player, npcEd);
    co_await Seconds(1);
    co_await player->PutAwayCell();
    RemoveCutsceneMarker();
  }

  // Has three outcomes. Paid with the escape solved: Ed is at the canal, so he phones, and the
  // marker stays until that talk is over. Paid only: Ed is on the pier and just gets a new dialog.
  // Not paid: only the harbor master's dialog changes.
  Routine TalkedToHarbormasterAboutEd() {
    npcHarborMaster->SetNextDialog(Dialog::I_6_Harbormaster_waiting1);
    if (gameState->bPayedForEdsSpot && gameState->bSolvedDiazEscape) {
      npcEd->SetNextDialog(Dialog::I_6_Ed_paid_spot_canal);
      AddCutsceneMarker();
      player->WalkTo(35);
      npcEd->StartPhoneCall(false);
      co_await WaitForDialog(npcEd);
      RemoveCutsceneMarker();
    } else if (gameState->bPayedForEdsSpot) {
      npcEd->SetNextDialog(Dialog::I_6_Ed_paid_spot_lp);
    }
    co_await NextFrame();
  }

  void TalkedToEdAboutBoyt() {
    objectiveManager->ObjectiveCompleted("objective.investigate-harbor");
    objectiveManager->ShowDefaultObjectivesAddedMessage();
    npcEd->SetNextDialog(Dialog::I_5_Ed_waiting_1);
  }

  // Passes on RideTo's routine instead of being a coroutine itself. The stop at I6_I7 needs both
  // flags: with the bartender protected but the escape unsolved, the ride goes straight to I7.
  Routine TrainToCDIHQ() {
    const bool bartenderCalls = gameState->bProtectedBartender && gameState->bSolvedDiazEscape;
    return RideTo(bartenderCalls ? StorySceneId::I6_I7 : StorySceneId::I7, 3);
  }

  Ref<NpcController> npcSaito, npcHarborMaster, npcHarry, npcGreg, npcQuinn, npcEd;
  bool bAskedHarborMasterAboutEd = false;
  bool bInvestigatedFirstAidKit = false;
  bool bInvestigatedSink = false;
  bool bCanEndScene = false;
  bool bTrainSpawned = false;
  bool bCigRemaining = false;
  bool bGaveQuinnACig = false;
  bool bTalkedToQuinnAboutBoatAlready = false;
  bool bRefusedToPayForEd = false;
  // At most one of these two is true, since each music routine sets its own and clears the other.
  // Both begin false so that the first request fades.
  bool bPlayingInvestigationMusic = false;
  bool bPlayingRedHerringMusic = false;
  bool bFirstEnteredRedHerring = false;
};

}  // namespace

// The class sits in an unnamed namespace, so other files reach it through this function.
void AddSceneDirector_I6_3(TypeRegistry& types) { types.Add<SceneDirector_I6_3>(); }

}  // namespace sorvane
