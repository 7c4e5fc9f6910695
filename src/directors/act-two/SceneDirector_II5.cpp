// The night Laura is taken: Catherine's roof, Zora on the balcony, and the hours until dawn.
#include "audio/AtmoManager.h"
#include "communicator/CaseAnswers.h"
#include "communicator/CasesPanel.h"
#include "dialogs/VoiceoverSchedule.h"
#include "directors/QuarterDirector.h"
#include "engine/physics/Collider.h"
#include "scenes/LevelSectionManager.h"
#include "scenes/SceneEventDispatcher.h"
#include "scenes/SceneHandler.h"

namespace sorvane {
namespace {

// Runs a night scene from the walk home to the train at dawn. The constructor binds event names to
// routines and small state changes, and InitializeScene places the characters. Events also link
// the routines: ZoraJumpOff dispatches montage-sequence, and the montage plays its five steps in
// order before it sets bCanSpawnTrain, which the train-enters handler passes on. Choices go into
// gameState, where gates, voice lines and the next scenes read them. Player, camera and music
// channels are shared by the routines, so the order of steps within them matters.
constexpr char kCatsDoor[] = "DoorToCatsApartment";

// An empty reference is skipped, so callers can pass a zone without checking that it was found.
void SetActiveIfThere(const Ref<Object>& zone, bool active) {
  if (zone) zone->SetActive(active);
}

class SceneDirector_II5 final : public QuarterDirector {
 public:
  // MontageSequence hands the name bCanSpawnTrain to SetBool as a string, so renaming that field
  // has to reach this list and that call as well.
  static void Describe(Type<SceneDirector_II5>& type) {
    type.Base<SceneDirectorCommons>();
    type.Field("bTrainSpawned", &SceneDirector_II5::bTrainSpawned);
    type.Field("bCanSpawnTrain", &SceneDirector_II5::bCanSpawnTrain);
    type.Field("bWentToCat", &SceneDirector_II5::bWentToCat);
  }

  SceneDirector_II5() : QuarterDirector(StorySceneId::II5, "II5", TimeOfDay::Night) {
    DeclareWayHome();
    DeclareZora();
    DeclareDawn();
  }

 private:
  void InitializeScene() override {
    SetHeartRate(80);
    npcCatherine = Cast::Catherine();
    npcCatherine->SetNextDialog(Dialog::II_5_Catherine_worried);
    PlaceFacingLeft(npcCatherine, 0);
    // With relationWithCat at 1 or less the door's collider starts switched off. StepIntoTheStreet
    // switches it on at dawn whatever the relation is.
    if (!IsWelcomeAtCats()) SetCollider(kCatsDoor, false);
    npcZora = Cast::Zora();
    npcZora->SetNextDialog(Dialog::II_5_Zora_abduction);
    TeleportToTarget(npcZora, 3);
    npcZora->Lean();
    SetUpHousehold(Dialog::II_5_SmartHome_visitor, Dialog::I_1_Horace);
    SetCollider(kApartmentDoor, true);
    AddNews(NewsOfTheCase());
    Named("Apartment lights").SetActive(false);
    casesPanel = FindEvenInactive<CasesPanel>();
  }

  // The answer can change during the night: the roof talk adds 2 to the relation, so a value of 0
  // becomes 2 and this turns true.
  bool IsWelcomeAtCats() const { return gameState->relationWithCat > 1; }

  const char* NewsOfTheCase() const {
    // Since the villa, this flag of the prologue has recorded a threat.
    const bool threatened = gameState->bDecidedToFollowNoah;
    // Two flags give four headlines. With bArrestedBrown clear and the threat recorded, the first
    // return is passed over and the result is developments-banny-threatened-but-not-arrested.
    if (gameState->bArrestedBrown)
      return threatened ? "developments-banny-threatened-arrested" : "developments-banny-not-threatened-but-arrested";
    return threatened ? "developments-banny-threatened-but-not-arrested"
                      : "developments-banny-not-threatened-or-arrested";
  }

  // --- The way home

  void DeclareWayHome() {
    SceneEvent(kQuarter, &SceneDirector_II5::SceneIntro);
    // The music is left alone here; it is the end-music event that fades out Music1.
    InstantEvent("end-intro-music", [] {});
    InstantEvent("started-cat-roof-dialog", [this] { audio->FadeTo(Channel::Music1, 0.3f, 5); });
    SceneEvent("climb-on-roof", &SceneDirector_II5::ClimbOnRoof);
    SceneEvent("smoke-on-roof", &SceneDirector_II5::SmokeOnRoof);
    SceneEvent("rooftop-with-cat-over", &SceneDirector_II5::RooftopWithCatOver);
    InstantEvent("inner-monolog-elevator", [this] { InnerMonologElevator(); });
    InstantEvent("end-music", [this] { audio->FadeOutAndStop(Channel::Music1, 10); });
  }

  Routine SceneIntro() {
    levelSectionManager->SetSpecificSingleSectionActive(kStreetSection);
    // Started now and awaited further down, so the train moves while the music and the camera
    // begin. The objectives wait until its routine has ended.
    const AwaitableRoutine train = SpawnIncomingTrain(12, 0, 0, true);
    FadeOutStationFacade();
    SetAtmoZone("atmo-zone_outside_night");
    co_await NextFrame();

    audio->Play(Channel::Music1, Mx().ac_mx_catherine_cat_jazz, 0.75f);
    StartRoutine(PanThenFollowPlayer(IsWelcomeAtCats() ? 0 : 4, 1, 11.5f));
    co_await train;
    objectiveManager->RemoveAllObjectives();
    objectiveManager->AddObjective("objective.walk-home", false);
    if (IsWelcomeAtCats()) objectiveManager->AddObjective("objective.talk-to-cat", false);
  }

  // The climber is taken by value because a coroutine outlives the call that starts it: its own
  // copy stays valid across the suspensions, where a reference parameter could dangle.
  Routine WalkOutToRoof(Ref<CharacterController> climber) {
    co_await climber->WalkToMultiple({11, 12, 13});
    co_await NextFrame();
    climber->LookToTheLeft();
  }

  Routine ClimbOnRoof() {
    AddCutsceneMarker();
    // Runs beside Catherine's walk and is awaited after hers, so the climb begins once both have
    // arrived, whoever is first.
    const auto dizeWalks = AwaitableRoutine::Start(this, WalkOutToRoof(player));
    co_await npcCatherine->WalkTo(11);
    co_await NextFrame();
    npcCatherine->Interact();
    OpenSideDoor("Roof door");
    co_await Seconds(0.5);
    co_await WalkOutToRoof(npcCatherine);
    co_await dizeWalks;
    co_await NextFrame();

    CloseInOn(6, 10, 20);
    // Not awaited, so both climb together; the player's climb decides when the cutscene marker
    // goes. SmokeOnRoof pairs its two gestures in the same way.
    npcCatherine->ClimbOnRoof();
    co_await player->ClimbOnRoof();
    RemoveCutsceneMarker();
  }

  Routine SmokeOnRoof() {
    npcCatherine->SmokeOnRoof();
    co_await player->SmokeOnRoof();
  }

  Routine RooftopWithCatOver() {
    AddCutsceneMarker();
    ZoomAndFollowPlayer(ZoomLevel::Normal, 10);
    audio->FadeTo(Channel::Music1, 0.75f, 5);
    // Stays off until LeaveTheDoorShut enables it again during the montage.
    npcCatherine->Get<Collider>()->SetEnabled(false);
    npcCatherine->SetNextDialog(Dialog::I_1_Catherine_walking);
    objectiveManager->ObjectiveCompleted("objective.talk-to-cat");
    objectiveManager->ShowDefaultObjectivesAddedMessage();
    // Tells InnerMonologElevator that the objective has been completed already, so it is not
    // completed a second time there.
    bWentToCat = true;
    gameState->relationWithCat += 2;
    co_await player->FinishGesture();
    co_await player->ClimbOffRoof();
    co_await NextFrame();
    RemoveCutsceneMarker();
  }

  void InnerMonologElevator() {
    if (!bWentToCat) objectiveManager->ObjectiveCompleted("objective.talk-to-cat");
    VoiceoverSchedule monologue;
    monologue.AddClip(gameState->bLetLauraGoToParty ? Vo().ii5_let_laura_go : Vo().ii5_didnt_let_laura_go);
    monologue.AddPause().AddPause();
    // The order decides: with bGotCox set, bCoxBurnedDown is not looked at, and the third clip
    // plays only when both are clear.
    monologue.AddClip(gameState->bGotCox          ? Vo().ii5_caught_cox
                      : gameState->bCoxBurnedDown ? Vo().ii5_cox_escaped
                                                  : Vo().ii5_shot_cox);
    // The schedule is moved into the call, so monologue must not be used after this line.
    audio->PlayVoiceoverSchedule(std::move(monologue));
  }

  // --- Zora

  void DeclareZora() {
    SceneEvent("dize-sneak-into-apartment", &SceneDirector_II5::DizeSneakIntoApartment);
    SceneEvent("zora-turn-around", &SceneDirector_II5::ZoraTurnAround);
    // II6 reads this flag to decide whether Laura calls and when its music starts.
    InstantEvent("betrayed-gary", [this] { gameState->bBetrayedGary = true; });
    InstantEvent("didnt-betray-gary", [this] { gameState->iStandingWithZora += 2; });
    InstantEvent("offered-to-deliver-message", [this] { ++gameState->iStandingWithZora; });
    InstantEvent("started-zora-debate", [this] { gameState->bHadFirstZoraDebate = true; });
    InstantEvent("got-message-for-boyt", [this] { gameState->bToldZoraToDeliverMessage = true; });
    SceneEvent("hand-over-cell", &SceneDirector_II5::HandOverCell);
    SceneEvent("give-back-cell", &SceneDirector_II5::GiveBackCell);
    SceneEvent("zora-jump-off", &SceneDirector_II5::ZoraJumpOff);
    // This gate and the next read the same flag with opposite numbers: a correct solution gives 2
    // here and 1 there. Swapping the numbers of either sends its dialog down the other branch.
    Gate("picked-right-suspect", [this] { return gameState->bSolvedBannysMurdererCorrectly ? 2 : 1; });
    Gate("solved-bannys-murderer", [this] { return gameState->bSolvedBannysMurdererCorrectly ? 1 : 2; });
  }

  Routine DizeSneakIntoApartment() {
    AddCutsceneMarker();
    SetHeartRate(120);
    co_await WaitForDialog(npcSmartHome);
    npcSmartHome->SetNextDialog(Dialog::SmartHome_goodbye);
    player->LookToTheRight();
    co_await player->WalkTo(1);
    audio->PlayWithIntro(Channel::Music2, Mx().ac_mx_developments_tense_start, Mx().ac_mx_developments_tense_loop);
    player->Stop();
    co_await NextFrame();

    OpenSideDoor(kApartmentDoor);
    co_await Seconds(0.5);
    player->DrawGun();
    co_await Seconds(1);
    co_await player->WalkWithGunTo(2, 0.75f);
    camera->BeginSchedule().PanSmoothWithDuration(2, 1).Execute();
    co_await player->WalkWithGunTo(4, 0.75f);
    co_await Seconds(1);

    npcZora->LoadAndStartDialog();
    // The gun is still out when this routine ends. HandOverCell and ZoraJumpOff both holster it,
    // so the talk may lead to either.
    player->StopWithGun();
    camera->BeginSchedule().ZoomLinearWithDuration(ZoomLevel::Close, 5).Execute();
    RemoveCutsceneMarker();
  }

  Routine ZoraTurnAround() {
    // She has been leaning since InitializeScene, so this is awaited before she turns.
    co_await npcZora->Unlean();
    co_await Seconds(0.5);
    npcZora->LookToTheLeft();
  }

  Routine HandOverCell() {
    npcZora->LookToTheLeft();
    co_await player->HolsterGun();
    co_await player->WalkTo(5);
    player->LookToTheRight();
    co_await NextFrame();
    // Giving and taking are started back to back without a wait, so the two gestures run as one
    // exchange.
    player->GiveCell();
    npcZora->TakeCell();
  }

  Routine GiveBackCell() {
    co_await NextFrame();
    // Lets the gesture that Zora began with TakeCell in HandOverCell come to its end before the
    // roles are reversed.
    co_await npcZora->FinishGesture();
    player->TakeCell();
    npcZora->GiveCell();
    co_await Seconds(3);
    co_await player->WalkTo(6);
    co_await Seconds(0.1);
    player->LookToTheRight();
  }

  Routine ZoraJumpOff() {
    AddCutsceneMarker();
    casesPanel->addNewCase(CaseId("the-data"));
    npcZora->Get<Collider>()->SetEnabled(false);
    co_await npcZora->FinishGesture();
    npcZora->LookToTheRight();
    npcZora->JumpOff();
    co_await player->HolsterGun();
    co_await Seconds(1);
    co_await player->RunTo(3);
    audio->FadeOutAndStop(Channel::Music2, 1);
    co_await Seconds(1);
    RemoveCutsceneMarker();
    // The montage runs as its own event and sets its own cutscene marker, which is why this
    // routine removes its marker first.
    DispatchSceneEvent("montage-sequence");
  }

  // --- The hours until dawn

  void DeclareDawn() {
    SceneEvent("montage-sequence", &SceneDirector_II5::MontageSequence);
    InstantEvent("start-cat-talk-about-laura", [] { CloseInOn(5, 5); });
    InstantEvent("talked-to-cat-about-laura", [this] {
      ZoomAndFollowPlayer(ZoomLevel::Normal, 5);
      gameState->bTalkedToCatAfterZora = true;
      // Adds to whatever the night has already brought: from 2, this talk makes 4, and telling her
      // about the abduction makes 5.
      gameState->relationWithCat += 2;
      npcCatherine->SetNextDialog(Dialog::II_5_Catherine_final);
      objectiveManager->SetLocalizedObjective("objective.enter-train");
    });
    InstantEvent("told-cat-about-abduction", [this] {
      gameState->bToldCatAboutAbduction = true;
      ++gameState->relationWithCat;
    });
    // Both flags start out false, and MontageSequence sets bCanSpawnTrain near its end. The name
    // passed here is that of the event bound below, which rides to II6.
    InstantEvent("train-enters",
                 [this] { SpawnOutgoingTrainOnce(bCanSpawnTrain, bTrainSpawned, "train-to-cdi-hq", 0, 5); });
    SceneEvent("train-to-cdi-hq", [this] { return RideTo(StorySceneId::II6, 3); });
  }

  static Routine FadeOut() { return Fading::Instance()->FadeOutPictureCustomDurationCo(2, true); }
  /// One picture of the montage, from black to black.
  static Routine Glimpse(float seconds) {
    // Expects a black picture and leaves one behind. With fades of 2 seconds on either side,
    // Glimpse(5) lasts about 9 seconds.
    co_await Fading::Instance()->FadeInPictureCustomDurationCo(2);
    co_await Seconds(seconds);
    co_await FadeOut();
  }
  void SkipToPlayer() { camera->BeginSchedule().SkipToPlayer().Execute(); }

  Routine MontageSequence() {
    AddCutsceneMarker();
    audio->PlayWithIntro(Channel::Music1, Mx().ac_mx_montage_intro, Mx().ac_mx_montage_loop, 0.7f);
    audio->PlayVoiceover(Vo().ii5_montage_monologue);
    camera->BeginSchedule().SkipToZoomLevel(ZoomLevel::Close).AndAfterwards().FollowPlayer(true).Execute();
    co_await Seconds(1);
    player->LookToTheLeft();
    co_await Seconds(1);
    player->TakeOutCell();
    co_await Seconds(10);
    // From here on the picture is black between the steps, which hides the teleports and camera
    // jumps. StepIntoTheStreet must come last, since it ends on a fade-in and not on a Glimpse.
    co_await FadeOut();

    co_await SitOnTheBed();
    co_await LeaveTheDoorShut();
    co_await StandAtTheWindow();
    co_await LieAwake();
    co_await StepIntoTheStreet();

    RemoveCutsceneMarker();
    SetHeartRate(92);
    objectiveManager->ObjectiveCompleted("objective.walk-home");
    objectiveManager->AddObjective("objective.enter-train", false);
    // Added again even if the roof talk completed it, because Catherine has something new to say
    // at dawn.
    objectiveManager->AddObjective("objective.talk-to-cat", false);
    objectiveManager->ShowDefaultObjectivesAddedMessage();
    SetBool("bCanSpawnTrain", true);
    // Replaces the worried dialog that StandAtTheWindow gave her, so it has to come after the
    // montage steps.
    npcCatherine->SetNextDialog(Dialog::II_5_Catherine_angry);
    co_await ReplaceGlossaryEntry("people/zora-1", "people/zora-2");
  }

  Routine SitOnTheBed() {
    // Ends the pose begun with TakeOutCell before the player is moved and seated.
    co_await player->PutAwayCell();
    TeleportToTarget(player, 7);
    player->SitDownFront();
    // Gives the teleport a frame to take effect before the camera jumps to the player.
    // StandAtTheWindow and LieAwake keep the same order.
    co_await NextFrame();
    SkipToPlayer();
    co_await Seconds(1);
    co_await Glimpse(5);
  }

  Routine LeaveTheDoorShut() {
    player->StandUpFront();
    SetActiveIfThere(atmoManager->atmo__zone_inside_night, false);
    SetActiveIfThere(atmoManager->atmo__zone_inside_rain, true);
    TeleportToTarget(npcCatherine, 1);
    // RooftopWithCatOver brings only the player down, so Catherine leaves the roof here, in the
    // dark, and gets her collider back.
    npcCatherine->ClimbOffRoof();
    npcCatherine->Get<Collider>()->SetEnabled(true);
    npcCatherine->LookToTheRight();
    camera->BeginSchedule().SkipToPosition(3).Execute();
    PlaceFacingLeft(player, 2);
    co_await Seconds(1);
    co_await Glimpse(4);
  }

  Routine StandAtTheWindow() {
    // No later step moves her, so this is where she stands when the player steps into the street.
    PlaceFacingLeft(npcCatherine, 9);
    npcCatherine->SetNextDialog(Dialog::II_5_Catherine_worried);
    TeleportToTarget(player, 8);
    co_await NextFrame();
    SkipToPlayer();
    player->LookToTheRight();
    player->TurnTowardsBack();
    co_await Seconds(1);
    co_await Glimpse(3);
  }

  Routine LieAwake() {
    TeleportToTarget(player, 7);
    player->Stop();
    co_await NextFrame();
    SkipToPlayer();
    co_await player->SitDownFront();
    co_await player->LieDownOnBed();
    co_await Seconds(1);
    SceneHandler::Instance()->SwitchToTimeOfDay(TimeOfDay::Dawn);
    co_await NextFrame();
    // Comes a frame after the switch to Dawn, so that these calls have the last word on the sound:
    // rain indoors and no night zone outdoors.
    atmoManager->object.FindChild("Night")->SetActive(true);
    SetActiveIfThere(atmoManager->atmo__zone_outside_night, false);
    SetActiveIfThere(atmoManager->atmo__zone_inside_rain, true);
    co_await Glimpse(3);
  }

  Routine StepIntoTheStreet() {
    // Undoes LieAwake in reverse, first sitting up and then standing, before the player is moved
    // outside.
    co_await player->SitUpOnBed();
    co_await player->StandUpFront();
    TeleportToTarget(player, 10);
    audio->FadeOutAndStop(Channel::Music1, 5);
    levelSectionManager->SetSpecificSingleSectionActive(kStreetSection);
    player->LookToTheLeft();
    camera->BeginSchedule()
        .SkipToPlayer()
        .AndAfterwards()
        .ZoomLinearWithDuration(ZoomLevel::Normal, 5)
        .AndSimultaneously()
        .FollowPlayer(true)
        .Execute();
    // Opens the way for players who were not welcome in the evening; for the others it changes
    // nothing that InitializeScene did.
    SetCollider(kCatsDoor, true);
    co_await Seconds(2);
    co_await Fading::Instance()->FadeInPictureCustomDurationCo(3);
  }

  Ref<NpcController> npcCatherine, npcZora;
  Ref<CasesPanel> casesPanel;
  bool bTrainSpawned = false;
  bool bCanSpawnTrain = false;
  bool bWentToCat = false;
};

}  // namespace

void AddSceneDirector_II5(TypeRegistry& types) { types.Add<SceneDirector_II5>(); }

}  // namespace sorvane
