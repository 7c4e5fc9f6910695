// The dawn after Zora's visit: Laura's call, Saito's findings, and the climb to the chief's last speech.
#include "communicator/MessagesPanel.h"
#include "directors/Headquarters.h"
#include "directors/Staging.h"

namespace sorvane {
namespace {

// Directs a dawn scene at headquarters, from the train's arrival to a speech in the meeting room.
// The constructor binds events to routines, and InitializeScene gives the characters their dialogs
// and places most of them. bBetrayedGary splits the opening: either Laura calls and the music
// follows her call, or the music starts on arrival. Later WalkToMeetingRoom dispatches two walks
// that run side by side, and DizeAndSaitoEnterRoom starts the chief's dialog. One cutscene marker
// spans that whole climb, set by the first of these routines and removed by the last.
class SceneDirector_II6 : public HeadquartersDirector {
  using Self = SceneDirector_II6;

 public:
  SceneDirector_II6()
      : HeadquartersDirector({.id = StorySceneId::II6,
                              .name = "scenes.II6.name",
                              .place = "scenes.II6.place",
                              .date = "scenes.II6.date",
                              .timeOfDay = TimeOfDay::Dawn}) {
    SceneEvent(kHeadquarters, &Self::SceneIntro);
    SceneEvent("laura-calls", &Self::LauraCalls);
    SceneEvent("laura-call-over", &Self::LauraCallOver);
    SceneEvent("talked-to-gary-lobby", &Self::TalkedToGaryLobby);
    InstantEvent("started-saito-briefing", [this] {
      audio->FadeTo(Channel::Music1, 0.3f, 8);
      ZoomAndFollowPlayer(ZoomLevel::Close, 5);
    });
    SceneEvent("walk-to-meeting-room", &Self::WalkToMeetingRoom);
    SceneEvent("saito-walk-to-meeting-room", &Self::SaitoWalkToMeetingRoom);
    SceneEvent("dize-walk-to-meeting-room", &Self::DizeWalkToMeetingRoom);
    SceneEvent("dize-and-saito-enter-room", &Self::DizeAndSaitoEnterRoom);
    InstantEvent("after-retirement-speech", [] { StartSceneTransition(StorySceneId::II6_2, true); });
    // The platform asks for a train in every scene; none leaves this one.
    InstantEvent("scene-end-train", [] {});

    // Uses the same flag as LauraCalls, so 1 means that the call took place and 2 that it did not.
    Gate("got-phone-call", [this] { return gameState->bBetrayedGary ? 2 : 1; });
    // Checked in this order: bGotCox gives 1 even if bCoxBurnedDown is set too, and 3 is left for
    // when both are clear.
    Gate("cox-outcome", [this] { return gameState->bGotCox ? 1 : gameState->bCoxBurnedDown ? 2 : 3; });
  }

  static void Describe(Type<Self>& type) { type.Base<SceneDirectorCommons>(); }

 private:
  void InitializeScene() override {
    SetHeartRate(79);
    Cast::Caulroy()->SetNextDialog(Dialog::II_6_Caulroy_final);
    Cast::Yeung()->SetNextDialog(Dialog::II_6_Yeung_final);
    // Laura gets a dialog under the same condition that lets LauraCalls go on to ring.
    if (!gameState->bBetrayedGary) Cast::Laura()->SetNextDialog(Dialog::II_6_Laura);
    Cast::Gary()->SetNextDialog(Dialog::II_6_Gary_intro);
    PlaceFacingLeft(Cast::Gary(), 0);
    Cast::Saito()->SetNextDialog(Dialog::II_6_Saito_information);
    PlaceFacingLeft(Cast::Saito(), 3);
    Cast::Chief()->SetNextDialog(Dialog::II_6_Chief_retirement);
    PlaceFacingLeft(Cast::Chief(), 4);
    PlaceFacingRight(Cast::AttorneyGeneral(), 10);
    Cast::AttorneyGeneral()->SetNextDialog(Dialog::II_6_Attorney_final);
    // Stays off until WalkToMeetingRoom switches it on for the way up.
    SetCollider("Meeting Room door", false);
    SetPinBoardUsable(false);
    AddNews("liberators-manifesto");
  }

  Routine SceneIntro() {
    const auto train = PullIntoStation(8, 12);
    co_await NextFrame();
    StartRoutine(ParallelCamera());
    // Without the betrayal Music1 is not started here; LauraCallOver fades it in after the call.
    if (gameState->bBetrayedGary)
      audio->PlayWithIntro(Channel::Music1, Mx().ac_mx_scene4_start_intro, Mx().ac_mx_scene4_start_loop);
    co_await train;
    objectiveManager->SetLocalizedObjective("objective.talk-to-gary");
  }

  Routine LauraCalls() {
    // Leaves before anything is touched, so heart rate and music stay as SceneIntro left them.
    if (gameState->bBetrayedGary) co_return;
    SetHeartRate(108);
    co_await UntilPlayerIsFree();
    Cast::Laura()->StartPhoneCall(true);
    audio->PlayWithIntro(Channel::Music2, Mx().ac_mx_scene2_theCallIntro, Mx().ac_mx_scene2_theCallLoop);
    co_await NextFrame();
  }

  Routine LauraCallOver() {
    AddCutsceneMarker();
    co_await NextFrame();  // Only now does the call put the communicator away.
    co_await player->FinishGesture();
    co_await Seconds(1);
    co_await player->WalkTo(34);
    co_await Seconds(0.5);
    co_await player->Lean();
    co_await Seconds(5);
    co_await player->Unlean();
    co_await Seconds(1);
    audio->FadeOutAndStop(Channel::Music2, 8);
    // The player is released before the last wait. Those 8 seconds match the fade of Music2, so
    // Music1 comes in once the call's music has gone.
    RemoveCutsceneMarker();
    co_await Seconds(8);
    audio->PlayAndFadeIn(Channel::Music1, Mx().ac_mx_scene4_start_loop, 0.5f, 4);
  }

  Routine TalkedToGaryLobby() {
    SetHeartRate(96);
    Cast::Gary()->SetNextDialog(Dialog::II_6_Gary_waiting);
    objectiveManager->SetLocalizedObjective("objective.talk-to-saito");
    messagesPanel->addNewMsg("new-apartments");
    co_await NextFrame();
  }

  Routine WalkToMeetingRoom() {
    AddCutsceneMarker();  // Until they enter the room.
    SetCollider("Meeting Room door", true);
    PlaceFacingLeft(Cast::Gary(), 5);
    PlaceFacingLeft(Cast::Caulroy(), 6);
    PlaceFacingLeft(Cast::Yeung(), 7);
    Cast::Chief()->LookToTheRight();
    // Each walk runs as an event of its own, so neither holds up the other, and the second's wait
    // keeps the player behind Saito.
    DispatchSceneEvent("saito-walk-to-meeting-room");
    co_await Seconds(1);
    DispatchSceneEvent("dize-walk-to-meeting-room");
  }

  static Routine WalkToUnitDoor(Ref<CharacterController> walker) {
    co_await walker->WalkTo(17);
    co_await walker->WalkDownFrontStairs(18);
    co_await walker->WalkTo(19);
  }

  static Routine ClimbToTopFloor(Ref<CharacterController> walker) {
    // Each round covers two flights and four numbered points: 20 to 23, then 24 to 27. The last
    // front stairs, 28 and 29, stand outside the loop because no side stairs follow them.
    for (const int foot : {20, 24}) {
      co_await walker->WalkTo(foot);
      co_await walker->WalkUpFrontStairs(foot + 1);
      co_await walker->WalkTo(foot + 2);
      co_await walker->WalkUpSideStairs(foot + 3);
    }
    co_await walker->WalkTo(28);
    co_await walker->WalkUpFrontStairs(29);
  }

  Routine SaitoWalkToMeetingRoom() {
    co_await WalkToUnitDoor(Cast::Saito());
    // Saito opens the door for both; DizeWalkToMeetingRoom comes a second later and has no step
    // for it.
    OpenSideDoor("Unit Door");
    co_await Seconds(0.5);
    co_await ClimbToTopFloor(Cast::Saito());
    Cast::Saito()->LookToTheLeft();
  }

  Routine DizeWalkToMeetingRoom() {
    co_await WalkToUnitDoor(player);
    co_await ClimbToTopFloor(player);
    // Goes on past the point where Saito stops, so the two do not end up on the same spot.
    co_await player->WalkTo(31);
    player->LookToTheRight();
  }

  Routine DizeAndSaitoEnterRoom() {
    audio->FadeOutAndStop(Channel::Music1, 10);
    player->LookToTheLeft();
    Cast::Saito()->LookToTheLeft();
    OpenSideDoor("Meeting Room door");
    co_await Seconds(0.5);
    camera->BeginSchedule().PanLinearWithDuration(12, 6).Execute();
    // Neither walk is awaited: both go in together, and the chief begins to speak 2 seconds later,
    // whether or not they have arrived.
    Cast::Saito()->WalkTo(9);
    player->WalkTo(11);
    co_await Seconds(2);
    Cast::Chief()->LoadAndStartDialog();
    // Removes the marker that WalkToMeetingRoom set.
    RemoveCutsceneMarker();
  }
};

}  // namespace

void AddSceneDirector_II6(TypeRegistry& types) { types.Add<SceneDirector_II6>(); }

}  // namespace sorvane
