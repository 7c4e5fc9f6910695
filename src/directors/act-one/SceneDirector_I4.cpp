// The Sakura Hotel, first half: the key from the desk, the shooter's room 822, and Mrs Norton's drone in 823.
#include "communicator/CaseAnswers.h"
#include "communicator/CasesPanel.h"
#include "directors/Staging.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "investigation/InvestigationController.h"
#include "scenes/LevelSectionManager.h"
#include "scenes/SceneEventDispatcher.h"
#include "world/Door.h"
#include "world/SameLevelDoor.h"

namespace sorvane {
namespace {

// Scripts this scene as named events: the constructor binds each name to a handler, and a handler
// either acts at once or runs as a routine that waits on walks, pauses and camera moves. Rooms 822
// and 823 can be worked through in either order. Each branch raises its own flag and later
// dispatches the same closing event, whose handler goes on only when both flags are up. From there
// Gary leads the player down to the lobby, and the last event switches to the second half. Dialogs
// are chained by giving a character the next one to play, so the latest assignment wins.
constexpr float kGarysHurry = 2.5f;
// Shared by the event that puts Gary here and by InvestigatedBothRooms, which puts his blocker
// here, so the two stay together.
constexpr int kGaryAtElevator = 6;

class SceneDirector_I4 final : public SceneDirectorCommons {
  using Self = SceneDirector_I4;

 public:
  SceneDirector_I4()
      : SceneDirectorCommons({.id = StorySceneId::I4,
                              .engineScene = "I-4_BoytsHotel",
                              .name = "scenes.I4.name",
                              .place = "scenes.I4.place",
                              .date = "scenes.I4.date",
                              .timeOfDay = TimeOfDay::Night}) {
    DeclareArrival();
    DeclareRoom822();
    DeclareRoom823();
    SceneEvent("investigated-both-rooms", &Self::InvestigatedBothRooms);
    SceneEvent("gary-goes-downstairs", &Self::GaryGoesDownstairs);
    SceneEvent("start-lobby-scene", &Self::StartLobbyScene);
  }

  // Ties each name to its member. SetBool in the routines below raises flags by these same
  // strings, while the conditions in the code read the members directly, so a renamed member needs
  // its string changed in both places.
  static void Describe(Type<Self>& type) {
    type.Base<SceneDirectorCommons>();
    type.Field("bGunDrawn", &Self::bGunDrawn);
    type.Field("bInvestigated822", &Self::bInvestigated822);
    type.Field("bInvestigated823", &Self::bInvestigated823);
    type.Field("bAskedAboutNeighbor", &Self::bAskedAboutNeighbor);
    type.Field("bAskedAboutGunfire", &Self::bAskedAboutGunfire);
    type.Field("bCalledOffDrone", &Self::bCalledOffDrone);
  }

  /// This scene passes over an unknown gate in silence.
  int GatedNodeCheck(const std::string& gate) override {
    // A gate found in GateIds(), such as "norton-questions", goes to the base class; any other
    // name returns kUnknownGate without reaching it.
    return std::ranges::count(GateIds(), gate) > 0 ? SceneDirectorCommons::GatedNodeCheck(gate) : kUnknownGate;
  }

 private:
  void InitializeScene() override {
    SetHeartRate(80);
    // Looked up once here because three routines in room 823 open this door.
    nortonDoor = Named("Side Door bottom").Get<SameLevelDoor>();
    investigationController->SetPreventInvestigationMode(false);
    npcReceptionist = Cast::Receptionist();
    npcGary = Cast::Gary();
    npcHolloway = Cast::Holloway();
    npcSaito = Cast::Saito();
    npcNorton = Cast::MrsNorton();
    npcReceptionist->SetNextDialog(Dialog::I_4_Receptionist_welcome);
    npcGary->SetNextDialog(Dialog::I_4_Gary_waiting1);
    npcHolloway->SetNextDialog(Dialog::I_4_Holloway_blocking);
    npcSaito->SetNextDialog(Dialog::I_4_Saito_outside);
    npcNorton->SetNextDialog(Dialog::I_4_Norton_first);
    // May come back null, which is why GaryGoesDownstairs tests it before destroying it.
    goCDIBlocker = FindObject("CDIBlocker");
    AddNews("economic-consequences");
  }

  // The calm music has Music2 to itself and the stand-off music uses Music1, so either can be
  // faded out without touching the other.
  void PlayCalmMusic() {
    audio->PlayWithIntro(Channel::Music2, Mx().ac_mx_developments_calm_start, Mx().ac_mx_developments_calm_loop);
  }

  // --- The street and the front desk

  void DeclareArrival() {
    SceneEvent("I-4_BoytsHotel", &Self::SceneIntro);
    // Lowers the street music from the 0.8 it started with; OpenCaseBannysMurderer brings it up
    // again to 0.7.
    InstantEvent("turn-down-music-for-saito-dialog", [this] { audio->FadeTo(Channel::Music1, 0.35f, 5); });
    SceneEvent("saito-send-case", [] { return SendCaseToPlayer(Cast::Saito()); });
    SceneEvent("open-case-bannys-murderer", &Self::OpenCaseBannysMurderer);
    InstantEvent("entered-hotel", [this] {
      // Not awaited, so the receptionist's dialog is started without waiting for the player to
      // reach the desk.
      player->WalkTo(4);
      audio->FadeOutAndStop(Channel::Music1, 6);
      npcReceptionist->LoadAndStartDialog();
    });
    SceneEvent("receptionist-give-key", &Self::ReceptionistGiveKey);
    SceneEvent("gary-enters-hotel", &Self::GaryEntersHotel);
    InstantEvent("first-receptionist-dialog-over", [this] {
      npcReceptionist->SetNextDialog(Dialog::I_4_Receptionist_waiting);
      objectiveManager->SetLocalizedObjective("objective.go-upstairs");
    });
    SceneEvent("arrived-upstairs", &Self::ArrivedUpstairs);
  }

  Routine SceneIntro() {
    levelSectionManager->SetSpecificSingleSectionActive(4);
    // Kept as a handle so that the music and the camera pan start while the train is still coming
    // in. The objective is set only once it has arrived.
    const auto train = SpawnIncomingTrain(8, 0, 0, true);
    SetAtmoZone("atmo-zone_outside");
    audio->PlayWithIntro(Channel::Music1, Mx().ac_mx_scene4_start_intro, Mx().ac_mx_scene4_start_loop, 0.8f);
    StartRoutine(PanThenFollowPlayer(1, 2, 11.5f));
    co_await train;
    objectiveManager->SetLocalizedObjective("objective.find-hotel");
  }

  Routine OpenCaseBannysMurderer() {
    // Changed before the first wait, so a new talk with Saito in the meantime already gets the
    // waiting dialog.
    npcSaito->SetNextDialog(Dialog::I_4_Saito_waiting_1);
    co_await Seconds(1);
    FindEvenInactive<CasesPanel>()->addNewCase(CaseId("bannys-murderer"));
    AddGlossaryEntries({"people/diaz"});
    audio->FadeTo(Channel::Music1, 0.7f, 2);
  }

  Routine ReceptionistGiveKey() {
    AddCutsceneMarker();
    co_await player->WalkTo(37);
    npcReceptionist->LookToTheRight();
    player->LookToTheRight();
    co_await NextFrame();
    // Only the player's half of the handover is awaited. Both gestures run together, and the
    // cutscene marker stays until the key is taken.
    npcReceptionist->GiveKey();
    co_await player->TakeKey();
    RemoveCutsceneMarker();
  }

  Routine GaryEntersHotel() {
    // Off during the walk so that Gary cannot bump into anything between targets 2 and 3, and on
    // again once he stands there.
    npcGary->Get<Collider>()->SetEnabled(false);
    TeleportToTarget(npcGary, 2);
    co_await npcGary->WalkTo(3);
    npcGary->Get<Collider>()->SetEnabled(true);
  }

  Routine ArrivedUpstairs() {
    co_await Seconds(2);
    objectiveManager->SetLocalizedObjective("objective.investigate-rooms");
    PlayCalmMusic();
    co_await NextFrame();
  }

  // --- Room 822

  void DeclareRoom822() {
    SceneEvent("opened-room-822", &Self::OpenedRoom822);
    // Dispatched when the player has looked over 822 and again when Gary leaves either room. It
    // therefore has to undo whatever state the rooms left him in.
    InstantEvent("place-gary-at-elevator", [this] {
      TeleportToTarget(npcGary, kGaryAtElevator);
      // Created on the first run only; later runs move the same blocker. The teleport has to come
      // first, because the blocker copies Gary's position.
      if (!goGaryBlocker) goGaryBlocker = Instantiate("Blocker");
      npcGary->LookToTheRight();
      goGaryBlocker->SetPosition(npcGary->Position());
      // GaryEnters823 leaves the collider off, and this is where it comes back on.
      npcGary->Get<Collider>()->SetEnabled(true);
      npcGary->Stop();
    });
    SceneEvent("found-cut-out-glass", &Self::FoundCutOutGlass);
    SceneEvent("gary-leaves-822", &Self::GaryLeaves822);
  }

  Routine LookOverRoom822() {
    co_await camera->BeginSchedule().PanSmoothWithDuration(4, 5).ExecuteAndWaitFor();
    camera->FollowPlayer();
  }

  // The gun is drawn and holstered within this routine and bGunDrawn is left alone, since that
  // flag belongs to the choice made in 823.
  Routine OpenedRoom822() {
    AddCutsceneMarker();
    player->Stop();
    co_await NextFrame();
    co_await player->DrawGun();
    co_await Seconds(0.5);
    // Runs beside the walk. Awaiting it would hold the player at the door until the pan was over.
    StartRoutine(LookOverRoom822());
    co_await player->WalkWithGunTo(10);
    player->StopWithGun();
    co_await Seconds(0.5);
    co_await player->HolsterGun();
    co_await Seconds(0.5);
    RemoveCutsceneMarker();
    DispatchSceneEvent("place-gary-at-elevator");
    co_await Seconds(1);
  }

  Routine FoundCutOutGlass() {
    AddCutsceneMarker();
    // Raised as soon as the glass is found, but the test for both rooms is dispatched only when
    // Gary leaves.
    SetBool("bInvestigated822", true);
    StartDialog(npcGary, Dialog::I_4_Gary_window);
    co_await player->WalkTo(13);
    co_await NextFrame();
    camera->BeginSchedule().PanSmoothWithDuration(5, 3).Execute();
    RemoveCutsceneMarker();
    player->LookToTheLeft();
    // The marker is already gone, so Gary walks in while the cutscene is over for the player.
    TeleportToTarget(npcGary, 14);
    co_await npcGary->WalkTo(15);
  }

  Routine GaryLeaves822() {
    AddCutsceneMarker();
    // Ends the pan that FoundCutOutGlass left standing on the window.
    camera->FollowPlayer();
    co_await Seconds(1);
    RemoveCutsceneMarker();
    // Has to precede the dispatches: if both rooms are done, InvestigatedBothRooms replaces this
    // dialog with the one that leads downstairs.
    npcGary->SetNextDialog(Dialog::I_4_Gary_waiting1);
    // Comes before the closing event because that handler moves goGaryBlocker without testing it,
    // and this event is what creates it.
    DispatchSceneEvent("place-gary-at-elevator");
    DispatchSceneEvent("investigated-both-rooms");
  }

  // --- Room 823

  void DeclareRoom823() {
    SceneEvent("opened-room-823", &Self::OpenedRoom823);
    SceneEvent("gary-enters-823", &Self::GaryEnters823);
    InstantEvent("norton-draw-gun", [] {
      DispatchSceneEvent("dize-draw-gun");
      // Remembers which way the meeting went. GaryEnters823 and "put-away-gun" both branch on it.
      SetBool("bGunDrawn", true);
    });
    InstantEvent("put-away-gun", [this] {
      if (!bGunDrawn) return;
      // Neither call is awaited, so the two guns go away at the same time.
      player->HolsterGun();
      npcGary->HolsterGun();
    });
    SceneEvent("shoot-drone", &Self::ShootDrone);
    SceneEvent("call-off-drone", &Self::CallOffDrone);
    InstantEvent("asked-about-neighbor", [this] {
      bAskedAboutNeighbor = true;
      ++iNrOfOptionsWithMrsNorton;
    });
    InstantEvent("asked-about-gunfire", [this] {
      bAskedAboutGunfire = true;
      ++iNrOfOptionsWithMrsNorton;
    });
    // Reads the counter and not the two bools: 0 or 1 gives branch 1, and 2 or more gives branch
    // 2.
    Gate("norton-questions", [this] { return iNrOfOptionsWithMrsNorton < 2 ? 1 : 2; });
    SceneEvent("gary-leaves-823", &Self::GaryLeaves823);
    SceneEvent("talked-to-norton", &Self::TalkedToNorton);
  }

  static Ref<Object> Drone() { return &Named("Armed Drone"); }

  // Music, walk, camera and motor sound all run side by side. Only the drone's flight to target 20
  // is awaited, and it sets the moment when Mrs Norton starts to speak.
  Routine OpenedRoom823() {
    player->Stop();
    AddCutsceneMarker();
    StartRoutine(PlayStandOffMusic());
    co_await Seconds(0.5);
    player->WalkTo(19);
    camera->BeginSchedule()
        .PanSmoothWithDuration(6, 1)
        .AndSimultaneously()
        .ZoomLinearWithDuration(ZoomLevel::Close, 6)
        .Execute();
    StartRoutine(PlayDroneMotor());
    Drone()->Get<Animator>()->SetBool("start", true);
    co_await MoveObject(Drone(), 20);
    co_await Seconds(1);
    RemoveCutsceneMarker();
    npcNorton->LoadAndStartDialog();
  }

  Routine PlayStandOffMusic() {
    audio->FadeOutAndStop(Channel::Music2, 1);
    // Slightly longer than the one-second fade, so the calm music has ended 0.1 seconds before the
    // stand-off music begins.
    co_await Seconds(1.1);
    audio->PlayAndFadeInWithIntro(Channel::Music1, Mx().ac_mx_jorusplaza_start, Mx().ac_mx_jorusplaza_waiting, 0.75f,
                                  1);
  }

  Routine PlayDroneMotor() {
    // Awaited so that the loop takes over only when the starting sound is finished. Both ways of
    // ending the stand-off fade the loop channel out.
    co_await audio->PlaySfx(Sfx().ac_sfx_scene4_droneStart);
    audio->PlaySfxLoop(Sfx().ac_sfx_scene4_droneLoop);
  }

  Routine GaryEnters823() {
    nortonDoor->DoorOpens();
    co_await Seconds(0.5);
    // The badge is for the peaceful case only; with a gun out, Gary draws his own at the end of
    // this routine.
    if (!bGunDrawn) DispatchSceneEvent("dize-take-out-badge");
    TeleportToTarget(npcGary, 21);
    npcGary->Get<Collider>()->SetEnabled(false);
    co_await npcGary->WalkTo(22, kGarysHurry);
    co_await NextFrame();
    // Read afresh after the walk, so a gun drawn while Gary was on his way in still makes him
    // draw.
    if (bGunDrawn) {
      npcGary->DrawGun();
    } else {
      npcGary->Stop();
    }
  }

  Routine ShootDrone() {
    player->Shoot();
    camera->ExecuteParallelShake(0.1f, 0.25f, 0, 0.1f);
    co_await NextFrame();

    const auto drone = Drone();
    const auto body = drone->Get<Body>();
    audio->FadeOutAndStop(Channel::SfxLoop, 1);
    audio->PlaySfx(Sfx().ac_sfx_scene4_shootDrone);
    drone->Child(0).SetActive(true);
    drone->Child(1).SetActive(true);
    body->mass = 0.1f;
    co_await NextFrame();

    drone->Get<Animator>()->SetBool("broken", true);
    // A kinematic body ignores forces, so this has to come before the pushes. The lower mass set
    // above makes them count for more.
    body->isKinematic = false;
    // Spreads the impulse over six frames, a force of 5 to the side in each, instead of one single
    // kick.
    for (int push = 0; push < 6; ++push) {
      body->AddForce({5, 0});
      co_await NextFrame();
    }
    co_await Seconds(2);
    // Freezes the wreck before its collider goes. A body still simulated would lose the floor it
    // lies on.
    body->isKinematic = true;
    co_await NextFrame();
    drone->Get<Collider>()->SetEnabled(false);
    audio->FadeOutAndStop(Channel::Music1, 1);
    co_await Seconds(3);
    PlayCalmMusic();
    drone->Child(1).Get<ParticleSystem>()->Stop();
    co_await NextFrame();
  }

  Routine CallOffDrone() {
    // Once the flag is up, another call does nothing but wait a frame.
    if (!bCalledOffDrone) {
      audio->PlaySfx(Sfx().ac_sfx_scene4_droneLand);
      audio->FadeOutAndStopMultiple(1, {Channel::SfxLoop, Channel::Music1});
      co_await NextFrame();
      const auto drone = Drone();
      drone->Get<Animator>()->SetBool("start", false);
      // Leaves the movement to MoveObject alone, without physics pulling at the drone as it lands.
      drone->Get<Body>()->isKinematic = true;
      drone->Get<Collider>()->SetEnabled(false);
      co_await MoveObject(drone, 27);
      co_await Seconds(2);
      PlayCalmMusic();
      SetBool("bCalledOffDrone", true);
    }
    co_await NextFrame();
  }

  Routine GaryLeaves823() {
    co_await npcGary->WalkTo(33, kGarysHurry);
    nortonDoor->DoorOpens();
    co_await Seconds(0.5);
    co_await npcGary->WalkTo(34, kGarysHurry);
    DispatchSceneEvent("place-gary-at-elevator");
    co_await NextFrame();
    // Must be up before the closing event is dispatched, or SearchedBothRooms would still answer
    // false.
    SetBool("bInvestigated823", true);
    DispatchSceneEvent("investigated-both-rooms");
  }

  Routine TalkedToNorton() {
    AddCutsceneMarker();
    npcNorton->SetNextDialog(Dialog::I_4_Norton_final);
    // Undoes the close zoom from OpenedRoom823.
    ZoomAndFollowPlayer(ZoomLevel::Normal, 5);
    co_await player->WalkTo(33);
    nortonDoor->DoorOpens();
    co_await Seconds(1);
    co_await player->WalkTo(34);
    co_await Seconds(1);
    // Comes after the player is out at target 34. No other step here makes the door usable again,
    // so the visit to 823 is over.
    nortonDoor->SetUsable(false);
    RemoveCutsceneMarker();
  }

  // --- Down to the lobby

  bool SearchedBothRooms() const { return bInvestigated822 && bInvestigated823; }

  Routine InvestigatedBothRooms() {
    // The first room to be finished ends here. With 822 true and 823 false nothing changes, and
    // the second room's dispatch gets through.
    if (!SearchedBothRooms()) co_return;
    co_await NextFrame();
    npcGary->SetNextDialog(Dialog::I_4_Gary_after_both_rooms);
    goGaryBlocker->SetPosition(NpcTarget(kGaryAtElevator));
    // Gary may leave while the player is still talking to Mrs Norton, so the new objective waits
    // for that dialog to end.
    co_await WaitForDialog(npcNorton);
    objectiveManager->SetLocalizedObjective("objective.talk-to-gary");
  }

  Routine GaryGoesDownstairs() {
    AddCutsceneMarker();
    // Takes the blocker out of the way before Gary and the player walk off.
    if (goGaryBlocker) goGaryBlocker->Destroy();
    npcGary->SetNextDialog(Dialog::I_4_Gary_waiting2);
    audio->FadeOutAndStop(Channel::Music2, 1);
    TeleportToTarget(npcSaito, 29);
    npcHolloway->SetNextDialog(Dialog::I_4_Holloway_final);
    if (goCDIBlocker) goCDIBlocker->Destroy();

    // Both walk at once. WaitForMovement below covers the case where the player arrives first.
    npcGary->WalkTo(5, 1.6f);
    co_await player->WalkTo(7);
    player->LookToTheRight();
    co_await npcGary->WaitForMovement();
    npcGary->LookToTheRight();
    co_await player->Interact();
    Named("UpperDoor").Get<Door>()->OpenDoor();
    co_await Fading::Instance()->FadeOutPictureCustomDurationCo(1, false);
    co_await Seconds(2);

    // Done after the fade-out has finished, so the jump to the lower floor and the camera's skip
    // are not seen.
    TeleportToTarget(npcGary, 24);
    TeleportToTarget(player, 24);
    co_await NextFrame();
    camera->BeginSchedule().SkipToPlayer().AndAfterwards().FollowPlayer(true).Execute();
    Named("LowerDoor").Get<Door>()->OpenDoor();
    // Target 8 is also where the second half places Gary when it starts.
    npcGary->WalkTo(8);
    co_await Seconds(1);
    Fading::Instance()->FadeInPictureCo();
    objectiveManager->SetLocalizedObjective("objective.talk-to-saito");
    RemoveCutsceneMarker();
  }

  Routine StartLobbyScene() {
    if (!SearchedBothRooms()) co_return;
    // The switch resets the input scopes.
    AddCutsceneMarker();
    player->Stop();
    objectiveManager->RemoveAllObjectives();
    co_await NextFrame();
    StartSceneTransition(StorySceneId::I4_2, false);
    co_await NextFrame();
    // With both flags down, a further "start-lobby-scene" ends at the test at the top.
    bInvestigated822 = bInvestigated823 = false;
  }

  Ref<NpcController> npcReceptionist, npcGary, npcHolloway, npcSaito, npcNorton;
  Ref<SameLevelDoor> nortonDoor;
  // goGaryBlocker stays null until "place-gary-at-elevator" has run for the first time.
  Ref<Object> goCDIBlocker, goGaryBlocker;
  int iNrOfOptionsWithMrsNorton = 0;

  // bGunDrawn is not cleared when the guns are put away: it says that one was drawn, not that it
  // is still out.
  bool bGunDrawn = false, bCalledOffDrone = false;
  bool bInvestigated822 = false, bInvestigated823 = false;
  bool bAskedAboutNeighbor = false, bAskedAboutGunfire = false;
};

}  // namespace

// The class sits in an unnamed namespace, so this function is how it gets into the registry.
void AddSceneDirector_I4(TypeRegistry& types) { types.Add<SceneDirector_I4>(); }

}  // namespace sorvane
