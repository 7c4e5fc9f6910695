// The canal: Dize finds the van that Diaz left the hotel in, and works out which boat he took from there.
#include "directors/Staging.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Shapes.h"
#include "investigation/InvestigationController.h"
#include "investigation/NumberPadManager.h"
#include "scenes/LevelSectionManager.h"
#include "scenes/SceneEventDispatcher.h"
#include "ui/ForegroundItem.h"
#include "ui/WSPrompt.h"

namespace sorvane {
namespace {

constexpr char kInvestigationPrompt[] = "WSPrompt Dize Inv Mode";

// Each step of the canal hangs on a named event that the constructor ties to a handler; the
// handlers swap the characters' next dialogs, change objectives and set flags. TalkedToRob opens
// two leads, Ed and the boat's id, which may be finished in either order and meet in CompleteLead.
// Once both are done, SaitoCallsForID can run and set bFinishedInvestigation, the flag handed over
// when the train is asked for.
class SceneDirector_I5 final : public SceneDirectorCommons {
  using Self = SceneDirector_I5;

 public:
  // Only registration happens here. The lambdas read members such as npcSaito when their event
  // fires, so InitializeScene must have filled the Refs by then.
  SceneDirector_I5()
      : SceneDirectorCommons({.id = StorySceneId::I5,
                              .engineScene = "I-5_Canal",
                              .name = "scenes.I5.name",
                              .place = "scenes.I5.place",
                              .date = "scenes.I5.date",
                              .timeOfDay = TimeOfDay::Underground}) {
    // Registered under the same string as engineScene above; the two have to stay equal for the
    // intro to belong to this scene.
    SceneEvent("I-5_Canal", &Self::SceneIntro);
    SceneEvent("punk-talk-over", &Self::PunkTalkOver);
    InstantEvent("saito-calls-van", [this] { npcSaito->StartPhoneCall(true); });
    InstantEvent("set-objective-investigate-scene",
                 [this] { objectiveManager->SetLocalizedObjective("objective.investigate-scene"); });
    InstantEvent("found-rope", [this] {
      objectiveManager->SetLocalizedObjective("objective.ask-around");
      npcEd->SetNextDialog(Dialog::I_5_Ed_rope);
    });
    InstantEvent("stop-investigation-music", [this] { audio->FadeOutAndStop(Channel::Music1, 5); });

    SceneEvent("pan-to-rob", &Self::PanToRob);
    SceneEvent("pan-to-ed", &Self::PanToEd);
    InstantEvent("open-boat-rental", [this] { OpenBoatRental(); });
    InstantEvent("lied-to-rob", [this] { bLiedToRob = true; });
    InstantEvent("talked-to-rob", [this] { TalkedToRob(); });
    SceneEvent("dize-send-number-to-ed", &Self::DizeSendNumberToEd);
    InstantEvent("promised-to-help-ed", [this] { gameState->bPromisedToHelpEd = true; });
    InstantEvent("talked-to-ed-about-diaz", [this] { TalkedToEdAboutDiaz(); });

    InstantEvent("port-ai-activated", [this] { npcPortAI->PowerOn(); });
    InstantEvent("port-ai-deactivated", [this] { npcPortAI->PowerOff(); });
    SceneEvent("talked-to-port-ai", &Self::TalkedToPortAI);
    InstantEvent("show-inv-mode-tutorial", [] { WSPrompt::Show(kInvestigationPrompt); });
    SceneEvent("show-port-ai-data", &Self::ShowPortAIData);
    InstantEvent("closed-port-ai-data", [this] { ClosedPortAIData(); });
    InstantEvent("correct-boat-id", [this] { JudgeBoatID(true); });
    InstantEvent("wrong-boat-id", [this] { JudgeBoatID(false); });
    SceneEvent("sent-boat-id", &Self::SentBoatID);

    SceneEvent("saito-calls-ID", &Self::SaitoCallsForID);
    InstantEvent("start-thrill-music", [this] {
      audio->PlayWithIntro(Channel::Music1, Mx().ac_mx_developments_tense_start, Mx().ac_mx_developments_tense_loop);
    });
    // bFinishedInvestigation is read when the event fires, not at registration, so what counts is
    // whether SaitoCallsForID has already set it.
    InstantEvent("train-enters", [this] {
      SpawnOutgoingTrainOnce(bFinishedInvestigation, calledTrain, "train-to-lower-precinct", 0, 5);
    });
    SceneEvent("train-to-lower-precinct", &Self::TrainToLowerPrecinct);

    // Gates answer with a number, not a bool: 1 if the flag holds, 2 if it doesn't. "in-canal" has
    // no condition and answers 2.
    Gate("lied-to-Rob", [this] { return bLiedToRob ? 1 : 2; });
    Gate("in-canal", [] { return 2; });
    // Reflects the last id judged, so a right id followed by a wrong one gives 2 again.
    Gate("correct-id", [this] { return gameState->bSentCorrectBoatID ? 1 : 2; });
  }

  // The strings are separate from the member names: renaming a member leaves its registered name
  // as it was.
  static void Describe(Type<Self>& type) {
    type.Base<SceneDirectorCommons>();
    type.Field("OpenedBoatDataOnce", &Self::OpenedBoatDataOnce);
    type.Field("bTalkedToPortAI", &Self::bTalkedToPortAI);
    type.Field("bLiedToRob", &Self::bLiedToRob);
    type.Field("bSentBoatID", &Self::bSentBoatID);
    type.Field("bFinishedInvestigation", &Self::bFinishedInvestigation);
    type.Field("bConvincedEdToHelp", &Self::bConvincedEdToHelp);
  }

 private:
  // Fetches the Refs that the handlers below use without checking, and gives each character an
  // opening dialog.
  void InitializeScene() override {
    SetHeartRate(90);
    investigationController->SetPreventInvestigationMode(false);
    npcPortAI = Cast::PortAi();
    npcPortAI->SetNextDialog(Dialog::I_5_Port_AI_waiting);
    npcSaito = Cast::Saito();
    npcSaito->SetNextDialog(Dialog::I_5_Saito_van);
    npcRob = Cast::Rob();
    npcRob->SetNextDialog(Dialog::I_5_Rob_robbed);
    npcEd = Cast::Ed();
    npcEd->SetNextDialog(Dialog::I_5_Ed_waiting_1);
    npcPunk = Cast::Punk();
    npcPunk->SetNextDialog(Dialog::I_5_Punk);
    foregroundObject = FindEvenInactive<ForegroundItem>();
    numberPadCanvas = FindEvenInactive<NumberPadManager>();
  }

  Routine SceneIntro() {
    levelSectionManager->SetSpecificSingleSectionActive(0);
    // The train runs alongside the music and the camera pan. Its handle is kept so that the
    // objective at the end can wait for it.
    const AwaitableRoutine train = SpawnIncomingTrain(8, 0, 12, true);
    SetAtmoZone("atmo-zone_outside-crowded");
    audio->PlayWithIntro(Channel::Music1, Mx().ac_mx_getting_by_intro, Mx().ac_mx_getting_by_loop);
    // Started without being awaited, so the pan neither holds up the train nor delays the
    // objective.
    StartRoutine(PanThenFollowPlayer(1, 2, 13));
    co_await train;
    objectiveManager->SetLocalizedObjective("objective.track-down-diaz");
  }

  Routine PunkTalkOver() {
    co_await NextFrame();
    npcPunk->SetNextDialog(Dialog::I_5_Punk_final);
  }

  // --- Ed and Rob

  Routine PanToRob() {
    // The pan is awaited first: the door neither moves nor sounds until the camera has finished.
    co_await camera->BeginSchedule().PanSmoothWithDuration(3, 1).ExecuteAndWaitFor();
    Object& door = Named("boat-rental-door");
    door.Get<Animator>()->SetBool("open", true);
    audio->PlaySfxOn(Sfx().ac_sfx_canal_boat_rental_door, &door);
  }

  Routine PanToEd() {
    co_await camera->BeginSchedule().PanSmoothWithDuration(4, 1).ExecuteAndWaitFor();
    co_await NextFrame();
  }

  // Ends the two pans by handing the camera back to the player. Ed's dialog is overwritten here,
  // including I_5_Ed_rope if "found-rope" had set it.
  void OpenBoatRental() {
    DispatchSceneEvent("cam-follow-player");
    npcEd->SetNextDialog(Dialog::I_5_Ed_waiting_1);
    // Children 0 and 1 are the two ends of the stairs; both need their collider before the stairs
    // can be used in both directions.
    for (const int end : {0, 1}) Named("Boat rental stairs").Child(end).Get<BoxCollider>()->SetEnabled(true);
  }

  // Opens both leads at once. The two objective strings are used again when the leads are ticked
  // off, in TalkedToEdAboutDiaz and TalkedToPortAI, so they must match there.
  void TalkedToRob() {
    npcRob->SetNextDialog(Dialog::I_5_Rob_final);
    npcPortAI->SetNextDialog(Dialog::I_5_Port_AI_traffic_data);
    npcEd->SetNextDialog(Dialog::I_5_I_6_Ed_harbor_spot);
    objectiveManager->RemoveAllObjectives();
    // Both objectives are added with false and share the one message below; TalkedToPortAI passes
    // true instead and makes no message call.
    objectiveManager->AddObjective("objective.talk-to-ed", false);
    objectiveManager->AddObjective("objective.talk-to-port-ai", false);
    objectiveManager->ShowDefaultObjectivesAddedMessage();
  }

  Routine DizeSendNumberToEd() {
    AddCutsceneMarker();
    co_await npcEd->TakeOutCell();
    co_await player->TakeOutCell();
    co_await Seconds(1);
    TransferData(player, npcEd);
    co_await Seconds(1);
    co_await player->PutAwayCell();
    RemoveCutsceneMarker();
    // Not awaited, and after the marker is gone, so Ed's last gesture doesn't prolong the
    // cutscene.
    npcEd->PutAwayCell();
  }

  // The flag has to be set before CompleteLead, which reads it through FollowedBothLeads. Set
  // afterwards, Ed as the second lead would never bring up the train objective.
  void TalkedToEdAboutDiaz() {
    gameState->bTalkedToEdAboutDiaz = true;
    npcEd->SetNextDialog(Dialog::I_5_Ed_waiting_1);
    CompleteLead("objective.talk-to-ed");
  }

  // One half lives in gameState, the other in this director.
  bool FollowedBothLeads() const { return gameState->bTalkedToEdAboutDiaz && bSentBoatID; }

  /// Ed and the boat's id may be dealt with in either order.
  void CompleteLead(const std::string& objective) {
    // Ed first: the flags are true and false, so "talk-to-ed" is ticked off and a message shown.
    // The id second: both are true, and the train objective is set without ticking off the one
    // passed in.
    if (FollowedBothLeads()) return objectiveManager->SetLocalizedObjective("objective.enter-train");
    objectiveManager->ObjectiveCompleted(objective);
    objectiveManager->ShowDefaultObjectivesAddedMessage();
  }

  // --- The boat's id

  Routine TalkedToPortAI() {
    bTalkedToPortAI = true;
    co_await NextFrame();
    npcPortAI->SetNextDialog(Dialog::I_5_Port_AI_waiting);
    // The data is shown and made touchable before the phone call starts, while its objective waits
    // until the call is over.
    Object& trafficData = Named("Investigatables", "Traffic data");
    trafficData.Get<SpriteRenderer>()->SetEnabled(true);
    trafficData.Get<PolygonCollider>()->SetEnabled(true);
    // StartPhoneCall is given no dialog, so the one for this call must be in place beforehand.
    npcSaito->SetNextDialog(Dialog::I_5_Saito_port_bureau);
    co_await npcSaito->StartPhoneCall(true);
    objectiveManager->ObjectiveCompleted("objective.talk-to-port-ai");
    objectiveManager->AddObjective("objective.look-at-data", true);
  }

  Routine ShowPortAIData() {
    foregroundObject->object.SetActive(true);
    co_await NextFrame();
    // std::exchange returns the old value: false on the first opening, which hides the prompt, and
    // true from then on, which leaves it alone.
    if (!std::exchange(OpenedBoatDataOnce, true)) WSPrompt::Hide(kInvestigationPrompt);
    foregroundObject->ShowForegroundPanel(0);
  }

  void ClosedPortAIData() {
    // The pad is allowed from here until SentBoatID disallows it.
    numberPadCanvas->AllowNumberPad();
    objectiveManager->ObjectiveCompleted("objective.look-at-data");
    objectiveManager->AddObjective("objective.send-id-numberpad", false);
    objectiveManager->ShowDefaultObjectivesAddedMessage();
  }

  /// The point goes with the last id sent: after a wrong one it is to be had again, from Quinn at the pier.
  void JudgeBoatID(bool correct) {
    // std::exchange stores the new verdict and returns the previous one, so the score moves only
    // when the verdict changes. Starting from false: a right id gives +1, a second right one 0, a
    // wrong one then -1, and another wrong one 0.
    if (std::exchange(gameState->bSentCorrectBoatID, correct) != correct)
      gameState->investigationScore += correct ? 1 : -1;
  }

  Routine SentBoatID() {
    AddCutsceneMarker();
    npcSaito->SetNextDialog(Dialog::I_5_Saito_sent_ID);
    // Set for a right and a wrong id alike, since JudgeBoatID keeps the verdict separately. It
    // must come before CompleteLead, which reads it.
    bSentBoatID = true;
    CompleteLead("objective.send-id-numberpad");
    co_await Seconds(0.5);
    numberPadCanvas->DisallowNumberPad();
    RemoveCutsceneMarker();
  }

  // --- Leaving

  Routine SaitoCallsForID() {
    // Leaves at once while a lead is still open, and also on a repeat after the call has been
    // made.
    if (!FollowedBothLeads() || bFinishedInvestigation) co_return;
    npcSaito->SetNextDialog(Dialog::I_5_Saito_sent_ID);
    // The call isn't awaited, so the investigation counts as finished as soon as it starts, not
    // when it ends.
    npcSaito->StartPhoneCall(true);
    bFinishedInvestigation = true;
    co_await NextFrame();
  }

  Routine TrainToLowerPrecinct() {
    objectiveManager->RemoveAllObjectives();
    co_await NextFrame();
    StartSceneTransition(StorySceneId::I6_1, true);
    co_await NextFrame();
  }

  // Empty until InitializeScene runs.
  Ref<NpcController> npcPortAI, npcSaito, npcRob, npcEd, npcPunk;
  Ref<ForegroundItem> foregroundObject;
  Ref<NumberPadManager> numberPadCanvas;
  bool OpenedBoatDataOnce = false;
  bool bTalkedToPortAI = false;
  bool bLiedToRob = false;
  // An id has been sent, whether right or wrong.
  bool bSentBoatID = false;
  bool bFinishedInvestigation = false;
  bool bConvincedEdToHelp = false;
  bool calledTrain = false;
};

}  // namespace

// The class sits in an unnamed namespace, so other files can reach it only through this function.
void AddSceneDirector_I5(TypeRegistry& types) { types.Add<SceneDirector_I5>(); }

}  // namespace sorvane
