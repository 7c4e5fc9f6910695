// The advertising firm from which the Liberators went on the air. Dize has to name whoever started the broadcast.
#include "communicator/CaseAnswers.h"
#include "communicator/CaseEvaluation.h"
#include "communicator/CasesPanel.h"
#include "communicator/GlossaryManager.h"
#include "communicator/MessagesPanel.h"
#include "directors/Staging.h"
#include "engine/core/TypeRegistry.h"
#include "scenes/LevelSectionManager.h"
#include "scenes/SceneEventDispatcher.h"
#include "ui/ForegroundItem.h"

namespace sorvane {
namespace {

// Shared key for opening the case, marking it ready, evaluating it and looking up its answers, so
// that these calls keep referring to the same case.
constexpr const char* kAdSpot = CaseId("ad-spot");

// Plays the visit to the advertising firm as named events, bound in the constructor to routines
// that move the cast, choose the characters' next dialogue and update the objectives. The
// investigation runs on flags rather than in a fixed order: clues and Brown's answers set them,
// and the case sheet is offered once the door-card talk and the mail about the door are both done.
// The submitted answer is copied into gameState, where SceneDirector_II4_1 reads it to choose its
// route. FinishedInvestigation then sets bCanEndScene, which opens up the exit call and the train.
class SceneDirector_II3 : public SceneDirectorCommons {
  using Self = SceneDirector_II3;

 public:
  SceneDirector_II3()
      : SceneDirectorCommons({.id = StorySceneId::II3,
                              .engineScene = "II-3_AdCompany",
                              .name = "scenes.II3.name",
                              .place = "scenes.II3.place",
                              .date = "scenes.II3.date",
                              .timeOfDay = TimeOfDay::Evening}) {
    // The intro is registered under the same string as engineScene above, and nothing else in this
    // class starts it, so the two strings have to stay equal.
    SceneEvent("II-3_AdCompany", &Self::SceneIntro);
    SceneEvent("start-wong-dialog", &Self::StartWongDialog);
    SceneEvent("dize-gary-enter-adspot", &Self::DizeGaryEnterAdSpot);
    InstantEvent("start-brown-dialog", [this] { StartBrownDialog(); });
    SceneEvent("brown-close-cell", &Self::BrownCloseCell);
    SceneEvent("dize-and-gary-walk-in", &Self::DizeAndGaryWalkIn);
    SceneEvent("gary-send-case", [this] { return SendCaseToPlayerBriskly(npcGary); });
    SceneEvent("talked-to-brown", &Self::TalkedToBrown);
    InstantEvent("talked-to-brown-about-boss", [this] { AskBrown(bAskedBrownAboutBoss); });
    InstantEvent("talked-to-brown-about-tonight", [this] { AskBrown(bAskedBrownAboutTonight); });
    InstantEvent("talked-to-brown-about-doorcards", [this] { TalkedToBrownAboutDoorcards(); });
    InstantEvent("talked-to-brown-second-time", [this] { TalkedToBrownSecondTime(); });
    SceneEvent("found-door-opener", &Self::FoundDoorOpener);
    SceneEvent("found-presence-detector", &Self::FoundPresenceDetector);
    InstantEvent("found-glass-outside", [this] { bFoundBrokenGlass = true; });
    InstantEvent("talked-to-saito", [this] { TalkedToSaito(); });
    InstantEvent("read-mail-about-door", [this] { ReadMailAboutDoor(); });
    SceneEvent("case-sheet-submitted", &Self::CaseSheetSubmitted);
    InstantEvent("finished-investigation", [this] { FinishedInvestigation(); });
    SceneEvent("saito-call-about-gonzalez", &Self::SaitoCallAboutGonzalez);
    InstantEvent("add-msg", [this] { messagesPanel->addNewMsg("list-of-companies"); });
    InstantEvent("scene-end-train",
                 [this] { SpawnOutgoingTrainOnce(bCanEndScene, bTrainSpawned, "train-to-lower-market", 0, 0); });
    SceneEvent("train-to-lower-market", &Self::TrainToLowerMarket);

    Gate("solved-murder-case", [this] { return gameState->bSolvedBannysMurdererCorrectly ? 1 : 2; });
    // A gate answers with a branch number. With two topics asked and no door opener found this
    // gives 2; once the opener is found, the same two topics give 1 again, because a third topic
    // has opened.
    Gate("check-nr-of-options-with-brown", [this] { return NothingLeftToAskBrown() ? 2 : 1; });
    Gate("css-or-not", [this] { return gameState->bSuspectedAdSpotCEO ? 1 : 2; });
    Gate("cox-or-moore", [this] { return gameState->bSolvedAdSpot ? 2 : 1; });
    // This gate and the next split three answers between them: "ceo" gives 2 here, "brown" gives 1
    // here and 2 in the next, and "moore" gives 1 in both. They read personWhoStartedBroadcast, so
    // they mean something only after CaseSheetSubmitted has filled it.
    Gate("ceo-or-intruder", [this] { return personWhoStartedBroadcast == CaseAnswer(kAdSpot, 0, "ceo") ? 2 : 1; });
    Gate("brown-or-not", [this] { return personWhoStartedBroadcast == CaseAnswer(kAdSpot, 0, "brown") ? 2 : 1; });
  }

  static void Describe(Type<Self>& type) {
    type.Base<SceneDirectorCommons>();
    type.Field("bFoundPresenceDetector", &Self::bFoundPresenceDetector);
    type.Field("bFoundDoorOpener", &Self::bFoundDoorOpener);
    type.Field("bAskedBrownAboutTonight", &Self::bAskedBrownAboutTonight);
    type.Field("bAskedBrownAboutBoss", &Self::bAskedBrownAboutBoss);
    type.Field("bFourthOptionWithBrownPossible", &Self::bFourthOptionWithBrownPossible);
    type.Field("bAskedBrownAboutDoorCards", &Self::bAskedBrownAboutDoorCards);
    type.Field("bReadMailAboutDoor", &Self::bReadMailAboutDoor);
    type.Field("bFoundBrokenGlass", &Self::bFoundBrokenGlass);
    type.Field("bCanEndScene", &Self::bCanEndScene);
    type.Field("bHadSaitoExitCall", &Self::bHadSaitoExitCall);
    type.Field("bTrainSpawned", &Self::bTrainSpawned);
  }

 private:
  void InitializeScene() override {
    SetHeartRate(83);
    npcGary = Cast::Gary();
    npcGary->SetNextDialog(Dialog::II_3_Gary_waiting_2);
    npcBrown = Cast::Brown();
    npcBrown->TakeOutCell();
    npcBrown->SetNextDialog(Dialog::II_3_Brown_first_meeting);
    npcSaito = Cast::Saito();
    npcSaito->SetNextDialog(Dialog::II_3_Saito_call_scanner);
    npcOfficerWong = Cast::OfficerWong();
    npcOfficerWong->SetNextDialog(Dialog::II_3_Wong_introduction);
    Cast::OfficerYang()->SetNextDialog(Dialog::II_3_Yang_final);
    // The panels and the scanner view may be inactive when the scene starts, so the lookup has to
    // include inactive objects. Later events use these stored references directly.
    casesPanel = FindEvenInactive<CasesPanel>();
    caseEvaluation = FindEvenInactive<CaseEvaluation>();
    DoorScanner = FindEvenInactive<ForegroundItem>();
  }

  // --- The way in

  Routine SceneIntro() {
    levelSectionManager->SetSpecificSingleSectionActive(0);
    StartRoutine(ArrivalPan(13.5f, 13.5f));
    // The train starts moving here but is awaited only near the end, so the music and the
    // voice-over begin while it arrives. The first objective is held back until the train routine
    // has finished.
    const auto train = SpawnIncomingTrain(8, 0, 0, true);
    SetAtmoZone("atmo-zone_inside");
    co_await NextFrame();
    co_await Seconds(1);
    PlayCalmMusic();
    co_await Seconds(2);
    audio->PlayVoiceover(Vo().ii3_walk_to_adspot);
    co_await train;
    objectiveManager->SetLocalizedObjective("objective.find-ad-spot");
  }

  void PlayCalmMusic() {
    audio->PlayWithIntro(Channel::Music1, Mx().ac_mx_developments_calm_start, Mx().ac_mx_developments_calm_loop);
  }

  Routine StartWongDialog() {
    AddCutsceneMarker();
    // The dialogue starts before the walk, so Wong is already talking while Dize comes up to
    // target 7. The cutscene marker covers the walk and the turn, not the whole conversation.
    npcOfficerWong->LoadAndStartDialog();
    audio->FadeTo(Channel::Music1, 0.3f, 5);
    co_await player->WalkTo(7);
    player->LookToTheLeft();
    RemoveCutsceneMarker();
  }

  // The marker added here is removed at the end of GaryFollowsIn, not in this routine. Dize's walk
  // is not awaited; Gary sets off about 2.5 seconds behind, and the two walks overlap.
  Routine DizeGaryEnterAdSpot() {
    AddCutsceneMarker();
    co_await NextFrame();
    player->WalkToMultiple({1, 2, 6});
    co_await Seconds(2.5f);
    StartRoutine(GaryFollowsIn());
    // First half of a swap: the old entry goes now, and TalkedToBrown adds "factions/ad-spot-2"
    // once Brown has been heard.
    glossaryManager->RemoveGlossaryEntry("factions", "ad-spot");
  }

  Routine GaryFollowsIn() {
    co_await npcGary->WalkToMultiple({1, 2, 3});
    // Gary's walk and Wong's dialogue may end in either order. Waiting for both keeps Brown's
    // dialogue from starting over Wong's, and Wong's next dialogue is changed only when the
    // current one is over.
    co_await WaitForDialog(npcOfficerWong);
    npcOfficerWong->SetNextDialog(Dialog::II_3_Wong_waiting);
    co_await Seconds(0.5f);
    DispatchSceneEvent("start-brown-dialog");
    RemoveCutsceneMarker();
  }

  void StartBrownDialog() {
    EaseInOn(2, 5);
    audio->FadeOutAndStop(Channel::Music1, 5);
    npcBrown->LoadAndStartDialog();
  }

  Routine BrownCloseCell() {
    Log::Info("Brown puts away Cell");
    co_await npcBrown->PutAwayCell();
    co_await Seconds(0.5f);
    npcBrown->LookToTheLeft();
  }

  Routine DizeAndGaryWalkIn() {
    AddCutsceneMarker();
    Log::Info("walk in room add marker");
    OpenSideDoor("Break Room Door");
    // Gary walks in a routine of his own, half a second behind. The marker is lifted when Dize
    // reaches target 5, whether or not Gary has got to target 4.
    StartRoutine(GaryWalksIntoRoom());
    co_await player->WalkTo(5);
    RemoveCutsceneMarker();
    Log::Info("walk in room remove marker");
  }

  Routine GaryWalksIntoRoom() {
    co_await Seconds(0.5f);
    co_await npcGary->WalkTo(4);
  }

  // Turns the staged arrival into free investigation: the camera follows the player again, the
  // case is opened and the objective changes. Because Gary's walk is awaited, the glossary entries
  // and the new message arrive only after he has reached target 0.
  Routine TalkedToBrown() {
    ZoomAndFollowPlayer(ZoomLevel::Normal, 3);
    npcBrown->SetNextDialog(Dialog::II_3_Brown_scanner_and_door);
    objectiveManager->SetLocalizedObjective("objective.investigate-scene");
    OpenSideDoor("Break Room Door");
    casesPanel->addNewCase(kAdSpot);
    npcGary->SetNextDialog(Dialog::II_3_Gary_waiting_2);
    co_await npcGary->WalkTo(0);
    AddGlossaryEntries({"factions/ad-spot-2", "factions/cox-security"});
    AddGlossaryEntries({"people/cox", "people/brown"});
    messagesPanel->addNewMsg("new-message");
  }

  // --- The investigation

  void AskBrown(bool& topic) {
    // The topic is passed by reference, so one helper serves the three topic flags.
    topic = bFourthOptionWithBrownPossible = true;
    // The count goes up per call, not per flag, so it relies on each topic's event coming once.
    // NothingLeftToAskBrown compares this number with its limit.
    ++nrOfOptionsWithBrown;
  }

  /// The door cards are a topic only once the door opener has been found.
  bool NothingLeftToAskBrown() const { return nrOfOptionsWithBrown >= (bFoundDoorOpener ? 3 : 2); }

  // Asking about the cards does not offer the sheet by itself, even if the mail has been read.
  // That check follows in TalkedToBrownSecondTime.
  void TalkedToBrownAboutDoorcards() {
    AskBrown(bAskedBrownAboutDoorCards);
    objectiveManager->ObjectiveCompleted("objective.talk-to-brown");
    AddGlossaryEntries({"people/moore"});
  }

  void TalkedToBrownSecondTime() {
    if (NothingLeftToAskBrown()) npcBrown->SetNextDialog(Dialog::II_3_Brown_waiting);
    OfferSheetIfReady();
  }

  // Called from both places that can supply the last missing condition: the talk with Brown and
  // the mail. Whichever comes second passes the test, so the player may do them in either order.
  // After submission sheetSubmitted blocks it, so a later chat with Brown cannot bring the old
  // objective back.
  void OfferSheetIfReady() {
    if (!bAskedBrownAboutDoorCards || !bReadMailAboutDoor || sheetSubmitted) return;
    objectiveManager->SetLocalizedObjective("objective.submit-sheet");
    casesPanel->SetCaseReadyForSubmission(kAdSpot);
  }

  Routine FoundDoorOpener() {
    if (!std::exchange(bFoundDoorOpener, true)) {
      // Brown may already have been switched to his waiting dialogue after two topics. Finding the
      // opener raises the limit to three, so his questioning dialogue has to be put back or the
      // door cards could not be raised.
      npcBrown->SetNextDialog(Dialog::II_3_Brown_scanner_and_door);
      objectiveManager->AddObjective("objective.talk-to-brown", true);
      // The scene objective needs both finds. This covers the detector being found first;
      // FoundPresenceDetector covers the other order.
      if (bFoundPresenceDetector) objectiveManager->ObjectiveCompleted("objective.investigate-scene");
      co_await NextFrame();
    }
    // Outside the first-time block, so the scanner can be looked at again without adding the
    // objective a second time.
    DoorScanner->ShowItemInForeground(0);
  }

  Routine FoundPresenceDetector() {
    // std::exchange returns the old value while setting the new one, so Saito is phoned on the
    // first find only. The objective check below waits until that call returns.
    if (!std::exchange(bFoundPresenceDetector, true)) co_await npcSaito->StartPhoneCall(false);
    if (bFoundDoorOpener) objectiveManager->ObjectiveCompleted("objective.investigate-scene");
    co_await NextFrame();
  }

  void TalkedToSaito() {
    messagesPanel->addNewMsg("adspot-presence-detector");
    DispatchSceneEvent("dize-close-cell");
    objectiveManager->AddObjective("objective.look-at-data", true);
  }

  void ReadMailAboutDoor() {
    bReadMailAboutDoor = true;
    objectiveManager->ObjectiveCompleted("objective.look-at-data");
    OfferSheetIfReady();
  }

  Routine CaseSheetSubmitted() {
    // Set before the first wait, so that OfferSheetIfReady is already shut off while the
    // evaluation is being read.
    sheetSubmitted = true;
    caseEvaluation->EvaluateCase(kAdSpot);
    co_await NextFrame();
    // The answer is read a frame after EvaluateCase and kept in this director, because the gates
    // compare against it later.
    personWhoStartedBroadcast = caseEvaluation->personWhoStartedBroadcast;
    // One answer counts as the solution and raises the score; the others leave a suspicion flag.
    // The next scene staffs its restaurant for bSolvedAdSpot or bSuspectedCox, so these flags
    // decide the player's route there.
    if (personWhoStartedBroadcast == CaseAnswer(kAdSpot, 0, "moore")) {
      gameState->bSolvedAdSpot = true;
      ++gameState->investigationScore;
    }
    if (personWhoStartedBroadcast == CaseAnswer(kAdSpot, 0, "brown")) gameState->bSuspectedBrown = true;
    if (personWhoStartedBroadcast == CaseAnswer(kAdSpot, 0, "Cox")) gameState->bSuspectedCox = true;
    if (personWhoStartedBroadcast == CaseAnswer(kAdSpot, 0, "ceo")) gameState->bSuspectedAdSpotCEO = true;
    npcGary->SetNextDialog(Dialog::II_3_Gary_finish_investigation);
    objectiveManager->SetLocalizedObjective("objective.talk-to-gary");
    co_await NextFrame();
  }

  // --- The way out

  void FinishedInvestigation() {
    // Until this is set, SaitoCallAboutGonzalez returns at once, and the same flag is handed to
    // the outgoing train's spawn call.
    bCanEndScene = true;
    PlayCalmMusic();
    npcGary->SetNextDialog(Dialog::II_3_Gary_final);
    npcBrown->SetNextDialog(Dialog::II_3_Brown_final);
    objectiveManager->SetLocalizedObjective("objective.enter-train");
  }

  Routine SaitoCallAboutGonzalez() {
    // The order of the two tests matters. If the scene cannot end yet, the exchange is not
    // evaluated, so an early trigger does not use up the one exit call.
    if (!bCanEndScene || std::exchange(bHadSaitoExitCall, true)) co_return;
    npcSaito->SetNextDialog(Dialog::II_3_Saito_call_Gonzalez);
    co_await NextFrame();
    co_await PhoneWhenPlayerIsFree(npcSaito, true);
    // The messages and the new case come out of this call, so they are held back until Saito has
    // finished speaking.
    co_await WaitForDialog(npcSaito);
    for (const char* id : {"list-of-companies", "dyson-first-message", "boyt-message"}) messagesPanel->addNewMsg(id);
    casesPanel->addNewCase(CaseId("the-liberators"));
  }

  Routine TrainToLowerMarket() {
    objectiveManager->RemoveAllObjectives();
    co_await NextFrame();
    StartSceneTransition(StorySceneId::II4_1, true);
  }

  Ref<NpcController> npcGary, npcBrown, npcSaito, npcOfficerWong;
  Ref<CasesPanel> casesPanel;
  Ref<CaseEvaluation> caseEvaluation;
  Ref<ForegroundItem> DoorScanner;
  bool bFoundPresenceDetector = false;
  bool bFoundDoorOpener = false;
  bool bAskedBrownAboutTonight = false;
  bool bAskedBrownAboutBoss = false;
  bool bFourthOptionWithBrownPossible = false;
  int nrOfOptionsWithBrown = 0;
  bool bAskedBrownAboutDoorCards = false;
  bool bReadMailAboutDoor = false;
  bool bFoundBrokenGlass = false;
  bool sheetSubmitted = false;
  bool bCanEndScene = false;
  bool bHadSaitoExitCall = false;
  bool bTrainSpawned = false;
  std::string personWhoStartedBroadcast;
};

}  // namespace

void AddSceneDirector_II3(TypeRegistry& types) { types.Add<SceneDirector_II3>(); }

}  // namespace sorvane
