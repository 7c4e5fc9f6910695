// The evening of the broadcast: two interrogations if Boyt was caught, and a quarrel behind the chief's door.
#include "communicator/GlossaryManager.h"
#include "communicator/MessagesPanel.h"
#include "directors/Headquarters.h"
#include "directors/Staging.h"
#include "ui/ForegroundItem.h"

namespace sorvane {
namespace {

// Runs an evening at headquarters that splits on whether Boyt was caught. If he was, Holloway
// sends the player to Gonzalez and then to Boyt before Saito will talk about the ad spot; if not,
// Saito does so at once. Each finished conversation sets the next dialogue and objective, so the
// characters' current dialogues carry most of the scene's progress. The chief's side story runs
// apart from this and is optional. Both routes meet in TalkedToSaito, which allows the departing
// train.
class SceneDirector_II2 : public HeadquartersDirector {
  using Self = SceneDirector_II2;

 public:
  SceneDirector_II2()
      : HeadquartersDirector({.id = StorySceneId::II2,
                              .name = "scenes.II2.name",
                              .place = "scenes.I7.place",
                              .date = "scenes.II2.date",
                              .timeOfDay = TimeOfDay::Evening}) {
    SceneEvent(kHeadquarters, &Self::SceneIntro);
    SceneEvent("start-conversation-with-gary", &Self::StartConversationWithGary);
    SceneEvent("finished-conversation-with-gary", &Self::FinishedConversationWithGary);
    SceneEvent("start-conversation-with-attorney-general", &Self::StartConversationWithAttorneyGeneral);
    SceneEvent("finished-conversation-with-attorney-general", &Self::FinishedConversationWithAttorneyGeneral);
    SceneEvent("talked-to-chief-about-data", &Self::TalkedToChiefAboutData);
    InstantEvent("started-holloway-dialog", [this] { audio->FadeTo(Channel::Music1, 0.3f, 2); });
    SceneEvent("holloway-send-article", [] { return SendCaseToPlayer(Cast::Holloway()); });
    SceneEvent("talked-to-holloway", &Self::TalkedToHolloway);
    SceneEvent("holloway-ready-for-interrogation", &Self::HollowayReadyForInterrogation);
    SceneEvent("talked-to-holloway-second-time", &Self::TalkedToHollowaySecondTime);
    InstantEvent("open-gonzalez-bio", [] { FindEvenInactive<ForegroundItem>()->ShowForegroundPanel(2); });
    SceneEvent("interrogate-gonzalez", &Self::InterrogateGonzalez);
    InstantEvent("got-answer-for-first-question", [this] { bGonzalezAnsweredFirstQuestion = true; });
    InstantEvent("bluffed-1", [this] { bBluffedFirstTime = true; });
    InstantEvent("bluffed-2", [this] { bBluffedSecondTime = true; });
    SceneEvent("talked-to-gonzalez", &Self::TalkedToGonzalez);
    SceneEvent("interrogate-boyt", &Self::InterrogateBoyt);
    SceneEvent("talked-to-boyt", &Self::TalkedToBoyt);
    // Silences Music1 and moves the camera in for the talk; TalkedToSaito undoes both, with a zoom
    // back to normal and a fade up to 0.7.
    InstantEvent("started-saito-dialog", [this] {
      audio->FadeOutAndStop(Channel::Music1, 5);
      CloseInOn(16, 5);
    });
    SceneEvent("gary-walks-in", &Self::GaryWalksIn);
    SceneEvent("talked-to-saito", &Self::TalkedToSaito);
    SceneEvent("scene-end-train", &Self::SceneEndTrain);
    SceneEvent("train-to-business-center", [this] { return RideTo(StorySceneId::II3, 3); });

    Gate("caught-boyt", [this] { return gameState->bSolvedBannysMurdererCorrectly ? 1 : 2; });
    Gate("bluffed-1", [this] { return bBluffedFirstTime ? 1 : 2; });
    Gate("bluffed-2", [this] { return bBluffedSecondTime ? 1 : 2; });
    // Runs the other way round from its neighbours: after "bluffed-2" this gate gives 2 while the
    // "bluffed-2" gate gives 1.
    Gate("get-right-bluff", [this] { return bBluffedSecondTime ? 2 : 1; });
    Gate("got-answer-for-first-question", [this] { return bGonzalezAnsweredFirstQuestion ? 1 : 2; });
    Gate("propose-deal", [this] { return bLiedToBoyt ? 1 : 2; });
  }

  static void Describe(Type<Self>& type) {
    type.Base<SceneDirectorCommons>();
    type.Field("bBluffedFirstTime", &Self::bBluffedFirstTime);
    type.Field("bBluffedSecondTime", &Self::bBluffedSecondTime);
    type.Field("bGonzalezAnsweredFirstQuestion", &Self::bGonzalezAnsweredFirstQuestion);
    type.Field("bLiedToBoyt", &Self::bLiedToBoyt);
    type.Field("bCanEndScene", &Self::bCanEndScene);
    type.Field("bTrainSpawned", &Self::bTrainSpawned);
    type.Field("bTalkedToGonzalez", &Self::bTalkedToGonzalez);
  }

  // Lets dialogue set a boolean of this director by name. bLiedToBoyt depends on it, since no
  // method here assigns that flag, so the name used in the dialogue has to match. The source
  // argument is ignored.
  void SetDialogValues(const std::string& dialogEvent, bool value, const std::string& /*source*/) override {
    SetBool(dialogEvent, value);
  }

 private:
  void InitializeScene() override {
    SetHeartRate(80);
    // Only a solved case needs the two suspects seated and Holloway at target 5. Saito then starts
    // with a waiting dialogue, which TalkedToBoyt later replaces with the ad spot one. In the
    // other branch he has the ad spot dialogue from the start, because no interrogation will come
    // to unlock it.
    if (gameState->bSolvedBannysMurdererCorrectly) {
      Cast::Boyt()->SetNextDialog(Dialog::II_2_Boyt_interrogation);
      PlaceFacingLeft(Cast::Boyt(), 1);
      Cast::Boyt()->SitDown();
      Cast::Gonzalez()->SetNextDialog(Dialog::II_2_Gonzalez_interrogation);
      PlaceFacingRight(Cast::Gonzalez(), 0);
      Cast::Gonzalez()->SitDown();
      Cast::Holloway()->SetNextDialog(Dialog::II_2_Holloway_interrogation);
      PlaceFacingRight(Cast::Holloway(), 5);
      Cast::Saito()->SetNextDialog(Dialog::II_2_Saito_waiting_1);
    } else {
      Cast::Saito()->SetNextDialog(Dialog::II_2_Saito_adspot);
      Cast::Holloway()->SetNextDialog(Dialog::II_2_Holloway_waiting);
    }
    TeleportToTarget(Cast::Saito(), 15);
    PlaceFacingRight(Cast::Gary(), 3);
    Cast::Gary()->SetNextDialog(Dialog::II_2_Gary_the_liberators);
    PlaceFacingRight(Cast::Chief(), 14);
    Cast::Chief()->SetNextDialog(Dialog::II_2_Chief_attorney);
    TeleportToTarget(Cast::AttorneyGeneral(), 2);
    Cast::AttorneyGeneral()->SetNextDialog(Dialog::II_2_Attorney_final);
    SetCollider("Opposite Chief Door", false);
    AddNews("powerup-battles-bankruptcy");
  }

  Routine SceneIntro() {
    // The train is awaited further down, while the arrival pan is started and left to run. The
    // first objective therefore waits for the train but not for the camera.
    const auto train = PullIntoStation(12, 0);
    co_await NextFrame();
    StartRoutine(ArrivalPan(11.5f, 10));
    audio->PlayWithIntro(Channel::Music1, Mx().ac_mx_cdihq_intro, Mx().ac_mx_cdihq_loop, 0.7f);
    co_await train;
    objectiveManager->SetLocalizedObjective("objective.go-to-office");
  }

  Routine StartConversationWithGary() {
    AddCutsceneMarker();
    player->Stop();
    player->LookToTheRight();
    co_await Seconds(1);
    audio->FadeTo(Channel::Music1, 0.3f, 2);
    // Awaited so that the talk opens with the player standing at target 7. The marker stays on
    // from the stop until the dialogue has been started.
    co_await player->WalkTo(7);
    Cast::Gary()->LoadAndStartDialog();
    RemoveCutsceneMarker();
    co_await NextFrame();
  }

  Routine FinishedConversationWithGary() {
    audio->FadeTo(Channel::Music1, 0.7f, 2);
    objectiveManager->ObjectiveCompleted("objective.go-to-office");
    // This is where the routes part: a solved case leads to the basement, an unsolved one straight
    // to Saito. The optional talk with the chief is added in both.
    objectiveManager->AddObjective(
        gameState->bSolvedBannysMurdererCorrectly ? "objective.go-to-basement" : "objective.talk-to-saito", false);
    objectiveManager->AddObjective("objective.talk-to-chief-optional", false);
    objectiveManager->ShowDefaultObjectivesAddedMessage();
    Cast::Gary()->SetNextDialog(Dialog::II_2_Gary_waiting_1);
    AddGlossaryEntries({"people/ag", "people/gonzalez"});
    co_await NextFrame();
  }

  // --- Upstairs

  Routine StartConversationWithAttorneyGeneral() {
    audio->FadeOutAndStop(Channel::Music1, 5);
    gameState->bListenedInOnAG = true;
    // Starts the Chief_attorney dialogue set in InitializeScene.
    // FinishedConversationWithAttorneyGeneral replaces it with Chief_data, so the chief's next
    // talk is a different one.
    Cast::Chief()->LoadAndStartDialog();
    co_await NextFrame();
    EaseInOn(9, 3);
    // Not awaited: the player walks to the listening spot while the dialogue is already under way.
    player->WalkTo(16);
  }

  Routine FinishedConversationWithAttorneyGeneral() {
    const auto attorney = Cast::AttorneyGeneral();
    ZoomAndFollowPlayer(ZoomLevel::Normal, 3);
    Cast::Chief()->SetNextDialog(Dialog::II_2_Chief_data);
    // Each walk is awaited before the next door opens, so the attorney is standing at the door
    // when it moves. The half seconds give the door time before the next walk.
    co_await attorney->WalkTo(6);
    OpenSideDoor("Chief Door");
    co_await Seconds(0.5);
    co_await attorney->WalkTo(8);
    OpenSideDoor("Opposite Chief Door");
    co_await Seconds(0.5);
    co_await attorney->WalkTo(9);
    co_await Seconds(0.5);
    // Puts the door back to the state InitializeScene gave it, with its collider off, once the
    // attorney has gone through.
    SetCollider("Opposite Chief Door", false);
  }

  Routine TalkedToChiefAboutData() {
    // Music1 has been silent since the player began listening at the door, so it is started again
    // here, not just turned up.
    audio->PlayAndFadeIn(Channel::Music1, Mx().ac_mx_cdihq_loop, 0.7f, 6);
    gameState->bTalkedToChiefAboutData = true;
    ++gameState->standingWithChief;
    Cast::Chief()->SetNextDialog(Dialog::II_2_Chief_final);
    objectiveManager->ObjectiveCompleted("objective.talk-to-chief-optional");
    objectiveManager->ShowDefaultObjectivesAddedMessage();
    co_await NextFrame();
    messagesPanel->addNewMsg("enhancement-updates");
  }

  // --- The basement

  Routine TalkedToHolloway() {
    objectiveManager->ObjectiveCompleted("objective.go-to-basement");
    objectiveManager->AddObjective("objective.prepare-interrogation", true);
    // Holloway's dialogue goes round twice: interrogation, ready, final, then interrogation_2,
    // ready, final. The ready step is the same dialogue both times, and bTalkedToGonzalez tells
    // the rounds apart.
    Cast::Holloway()->SetNextDialog(Dialog::II_2_Holloway_ready_for_interrogation);
    messagesPanel->addNewMsg("cell-records");
    co_await NextFrame();
  }

  Routine HollowayReadyForInterrogation() {
    co_await NextFrame();
    objectiveManager->ObjectiveCompleted("objective.prepare-interrogation");
    Cast::Holloway()->SetNextDialog(Dialog::II_2_Holloway_final);
    // Serves both rounds. First time the flag is false, which gives the Gonzalez objective and the
    // left cell door; after InterrogateGonzalez it is true, which gives Boyt and the right door.
    // The objective and the door must test the same flag, or the player would be sent to a cell
    // that was not opened.
    objectiveManager->AddObjective(bTalkedToGonzalez ? "objective.talk-to-boyt" : "objective.talk-to-gonzalez", true);
    SetCollider(bTalkedToGonzalez ? kRightCellDoor : kLeftCellDoor, true);
  }

  Routine TalkedToHollowaySecondTime() {
    Cast::Holloway()->SetNextDialog(Dialog::II_2_Holloway_ready_for_interrogation);
    objectiveManager->ObjectiveCompleted("objective.talk-to-holloway");
    objectiveManager->AddObjective("objective.prepare-interrogation", true);
    co_await NextFrame();
  }

  Routine InterrogateGonzalez() {
    // Set as the interrogation begins, well before Holloway can be asked again, so his second
    // round opens Boyt's cell.
    bTalkedToGonzalez = true;
    audio->FadeOutAndStop(Channel::Music1, 5);
    AddCutsceneMarker();
    player->Stop();
    // The camera move takes 5 seconds and is not awaited, so it goes on while the player walks to
    // the table.
    CloseInOn(2, 5);
    co_await Seconds(1);
    co_await player->WalkTo(10);
    player->Stop();
    Cast::Gonzalez()->LoadAndStartDialog();
    RemoveCutsceneMarker();
    // Uses Music2 because the five-second fade on Music1 may still be running: only a one-second
    // wait and a short walk lie between them.
    audio->PlayWithIntro(Channel::Music2, Mx().ac_mx_scene3_theAssassinationIntro,
                         Mx().ac_mx_scene3_theAssassinationLayer1Loop);
  }

  Routine TalkedToGonzalez() {
    ZoomAndFollowPlayer(ZoomLevel::Normal, 3);
    Cast::Gonzalez()->SetNextDialog(Dialog::II_2_Gonzalez_final);
    // Begins Holloway's second round. Without this he would stay on his final dialogue and Boyt's
    // cell could not be reached through him.
    Cast::Holloway()->SetNextDialog(Dialog::II_2_Holloway_interrogation_2);
    objectiveManager->ObjectiveCompleted("objective.talk-to-gonzalez");
    objectiveManager->AddObjective("objective.talk-to-holloway", true);
    co_await NextFrame();
    audio->FadeOutAndStop(Channel::Music2, 5);
  }

  Routine InterrogateBoyt() {
    CloseInOn(3, 5);
    audio->PlayAndFadeInWithIntro(Channel::Music1, Mx().ac_mx_jorusplaza_start, Mx().ac_mx_jorusplaza_waiting, 0.75f,
                                  1);
    AddCutsceneMarker();
    player->Stop();
    co_await Seconds(1);
    // The dialogue starts only after this walk, so that the player faces Boyt from target 11; the
    // turn to the right needs the walk to be over.
    co_await player->WalkTo(11);
    player->Stop();
    player->LookToTheRight();
    Cast::Boyt()->LoadAndStartDialog();
    RemoveCutsceneMarker();
  }

  Routine TalkedToBoyt() {
    ZoomAndFollowPlayer(ZoomLevel::Normal, 3);
    Cast::Boyt()->SetNextDialog(Dialog::II_2_Boyt_final);
    // Gives Saito the same dialogue he has from the start in an unsolved case, which is how the
    // longer route joins the shorter one.
    Cast::Saito()->SetNextDialog(Dialog::II_2_Saito_adspot);
    audio->FadeOutAndStop(Channel::Music1, 3);
    objectiveManager->ObjectiveCompleted("objective.talk-to-boyt");
    objectiveManager->AddObjective("objective.talk-to-saito", true);
    co_await NextFrame();
  }

  // --- Saito's lead, and the train

  Routine GaryWalksIn() {
    // Gary is moved from his place at target 3 to target 20, so that he can enter on foot while
    // Saito is talking.
    TeleportToTarget(Cast::Gary(), 20);
    co_await Cast::Gary()->WalkTo(12);
    co_await NextFrame();
    // Awaited, so the door is not opened, nor his way out begun, before the interaction is over.
    co_await Cast::Gary()->Interact();
    OpenSideDoor("Unit Door");
    co_await Seconds(0.5);
    co_await Cast::Gary()->WalkToMultiple({17, 18, 19});
  }

  Routine TalkedToSaito() {
    ZoomAndFollowPlayer(ZoomLevel::Normal, 5);
    Cast::Saito()->SetNextDialog(Dialog::II_2_Saito_final);
    Cast::Gary()->SetNextDialog(Dialog::II_2_Gary_final);
    audio->PlayAndFadeIn(Channel::Music1, Mx().ac_mx_cdihq_loop, 0.7f, 6);
    co_await NextFrame();
    objectiveManager->ObjectiveCompleted("objective.talk-to-saito");
    objectiveManager->AddObjective("objective.enter-train", true);
    glossaryManager->AddGlossaryEntry("factions", "ad-spot");
    // Set last, after the new objective is in place. Until then "scene-end-train" can fire without
    // a train being allowed.
    bCanEndScene = true;
  }

  Routine SceneEndTrain() {
    Log::Info("scene-end-train");
    // Passes both flags: bCanEndScene permits the train and bTrainSpawned keeps a repeated trigger
    // from sending a second one. The train's name matches the scene event that rides to II3, so
    // the two strings belong together.
    SpawnOutgoingTrainOnce(bCanEndScene, bTrainSpawned, "train-to-business-center", 10, 25);
    co_await NextFrame();
  }

  // Each is set by an instant event and read back through a gate, and none is reset, so an answer
  // holds for the rest of the scene.
  bool bBluffedFirstTime = false, bBluffedSecondTime = false;
  bool bGonzalezAnsweredFirstQuestion = false;
  /// Set by the dialogue.
  bool bLiedToBoyt = false;
  bool bCanEndScene = false, bTrainSpawned = false;
  bool bTalkedToGonzalez = false;
};

}  // namespace

void AddSceneDirector_II2(TypeRegistry& types) { types.Add<SceneDirector_II2>(); }

}  // namespace sorvane
