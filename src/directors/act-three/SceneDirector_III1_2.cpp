// The last morning: Dize names who is behind the Liberators, and may have breakfast with the old chief.
#include "communicator/CaseAnswers.h"
#include "communicator/CaseEvaluation.h"
#include "communicator/CasesPanel.h"
#include "communicator/MessagesPanel.h"
#include "dialogs/VoiceoverPack.h"
#include "dialogs/VoiceoverSchedule.h"
#include "directors/QuarterDirector.h"
#include "scenes/SceneEventDispatcher.h"

namespace sorvane {
namespace {

// Plays the last morning as a chain of named events: the intro leads to a monologue, the monologue
// unlocks the case sheet, and the submitted sheet decides whether Dyson or Gary is on the phone.
// The end of that call enables the apartment door, and the station events then bring the train and
// choose the next scene. Talking to the chief is a side branch that depends on his standing and
// the investigation score. The constructor registers handlers and gates, but the cast and panels
// they use are found in InitializeScene, so that has to run before events fire.
class SceneDirector_III1_2 final : public QuarterDirector {
 public:
  static void Describe(Type<SceneDirector_III1_2>& type) {
    type.Base<SceneDirectorCommons>();
    type.Field("bTalkedAboutHotel", &SceneDirector_III1_2::bTalkedAboutHotel);
    type.Field("bTalkedAboutVilla", &SceneDirector_III1_2::bTalkedAboutVilla);
    type.Field("bTalkedAboutBoat", &SceneDirector_III1_2::bTalkedAboutBoat);
    type.Field("bTalkedAboutBannysMurderer", &SceneDirector_III1_2::bTalkedAboutBannysMurderer);
    type.Field("bTalkedAboutAdSpot", &SceneDirector_III1_2::bTalkedAboutAdSpot);
    type.Field("bTalkedtoChief", &SceneDirector_III1_2::bTalkedtoChief);
    type.Field("bTrainAlreadySpawned", &SceneDirector_III1_2::bTrainAlreadySpawned);
  }

  SceneDirector_III1_2() : QuarterDirector(StorySceneId::III1_2, "III1_2", TimeOfDay::Day) {
    DeclareCase();
    DeclareChief();
    DeclareStation();
  }

 private:
  void InitializeScene() override {
    SetHeartRate(74);
    ParkLiftAtTop();
    TeleportToTarget(Cast::Zora(), 5);
    SetUpHousehold(Dialog::SmartHome_goodbye, Dialog::I_1_Horace_final);
    npcGary = Cast::Gary();
    npcGary->SetNextDialog(Dialog::III_1_Gary_HQ);
    npcDyson = Cast::Dyson();
    npcDyson->SetNextDialog(Dialog::III_1_Dyson_call);
    npcChief = Cast::Chief();
    if (ChiefWantsToTalk()) {
      TeleportToTarget(npcChief, 1);
      npcChief->SetNextDialog(Dialog::III_1_Chief);
      npcChief->LookToTheRight();
      npcChief->SitDown();
    }
    casesPanel = FindEvenInactive<CasesPanel>();
    // The door's collider stays off until finished-liberators-call turns it on again, so the way
    // to the train waits for the phone call.
    SetCollider(kApartmentDoor, false);
    caseEvaluation = FindEvenInactive<CaseEvaluation>();
    RecountInvestigationScore();
  }

  // Either flag is enough. The recount and the chief's topic gate both ask here, so they cannot
  // disagree about whether the boat counts as solved.
  bool SolvedBoat() const { return gameState->bSolvedBoatMystery || gameState->bSentCorrectBoatID; }

  /// The chief goes through one case for each point, so the score has to agree with the flags. A point that no flag
  /// accounts for is taken to be the villa's.
  void RecountInvestigationScore() {
    // Kept before the recount overwrites the score, because the comparison below needs the old
    // value.
    const int previousInvestigationScore = gameState->investigationScore;
    const std::array solved{gameState->bSolvedVilla, gameState->bSolvedDiazEscape, SolvedBoat(),
                            gameState->bSolvedAdSpot, gameState->bSolvedBannysMurdererCorrectly};
    // Each true flag is worth one point, so the count lies between 0 and 5. With only the boat and
    // the ad spot solved it is 2.
    gameState->investigationScore = static_cast<int>(std::ranges::count(solved, true));
    // A recount that equals or exceeds the old score stands. If the old score was 3 and the flags
    // give 2, the code goes on to credit the villa and brings the score back to 3.
    if (gameState->investigationScore >= previousInvestigationScore) return;
    gameState->bSolvedVilla = true;
    Log::Info("score{}", ++gameState->investigationScore);
  }

  // --- The case

  void DeclareCase() {
    SceneEvent(kQuarter, &SceneDirector_III1_2::SceneIntro);
    SceneEvent("liberators-monolog", &SceneDirector_III1_2::LiberatorsMonolog);
    SceneEvent("case-sheet-submitted", &SceneDirector_III1_2::CaseSheetSubmitted);
    InstantEvent("finished-liberators-call", [this] {
      SetHeartRate(92);
      objectiveManager->AddObjective("objective.enter-train", true);
      SetCollider(kApartmentDoor, true);
    });
    InstantEvent("elevator-music", [this] {
      audio->PlayWithIntro(Channel::Music1, Mx().ac_mx_prologue_intro_start, Mx().ac_mx_prologue_intro_loop, 0.6f);
    });
    Gate("betrayed-gary-check", [this] { return gameState->bBetrayedGary ? 1 : 2; });
    // Gives 1 only when the motive was solved and Dize did not side with the agency about the
    // raid; siding with it gives 2 even for a correct solution.
    Gate("solved-moores-motive", [this] {
      return gameState->bSolvedMooresMotiveCorrectly && !gameState->bSidedWithAgencyAboutChurchRaid ? 1 : 2;
    });
    Gate("solved-liberators", [this] { return gameState->bSolvedLiberators ? 1 : 2; });
  }

  Routine SceneIntro() {
    objectiveManager->RemoveAllObjectives();
    OpeningCutscene(NpcTarget(0), kApartmentSection);
    StartRoutine(PanThenFollowPlayer(0, 1, 10));
    player->LookToTheLeft();
    co_await NextFrame();
    co_await player->SitUpOnBed();
    co_await player->SitDownFront();
    audio->PlayWithIntro(Channel::Music1, Mx().ac_mx_developments_calm_start, Mx().ac_mx_developments_calm_loop);
    co_await player->LieDownOnBed();
    co_await Seconds(5);
    DispatchSceneEvent("liberators-monolog");
  }

  Routine LiberatorsMonolog() {
    AddCutsceneMarker();
    VoiceoverSchedule schedule;
    schedule.AddClip(Vo().iii1_2_first_monolog_start).AddPause().AddPause();
    // The middle clip goes in only if the guard was shot. The wait below tests the same flag, so
    // the two have to be changed together.
    if (gameState->bChurchGuardShot) schedule.AddClip(Vo().iii1_2_the_liberators_solved_moore).AddPause().AddPause();
    schedule.AddClip(Vo().iii1_2_first_monolog_end);
    // The handle lets the voice play on while Dize sits up. It is awaited further down, which
    // keeps the case sheet locked until the last clip has ended.
    const AwaitableRoutine monologue = audio->PlayVoiceoverSchedule(std::move(schedule));
    // The schedule is longer with the middle clip, so Dize lies still for 40 seconds instead of 20
    // before sitting up.
    co_await Seconds(gameState->bChurchGuardShot ? 40 : 20);
    co_await player->SitUpOnBed();
    co_await monologue;

    audio->FadeTo(Channel::Music1, 0.3f, 5);
    casesPanel->SetCaseReadyForSubmission(CaseId("the-liberators"));
    objectiveManager->SetLocalizedObjective("objective.submit-sheet");
    co_await player->StandUpFront();
    RemoveCutsceneMarker();
  }

  Routine CaseSheetSubmitted() {
    audio->FadeOutAndStop(Channel::Music1, 6);
    objectiveManager->ObjectiveCompleted("objective.submit-sheet");
    co_await NextFrame();
    // The flag is only raised here, not cleared: a sheet that fails the evaluation leaves an
    // earlier true in place. The branch below goes by the flag, so it would still lead to Dyson.
    if (caseEvaluation->SolvedLiberatorsCase()) gameState->bSolvedLiberators = true;
    if (gameState->bSolvedLiberators) {
      // Started on its own rather than awaited, so this handler can finish while the voice-over
      // before Dyson's call is still playing.
      StartRoutine(CallDyson());
    } else {
      npcGary->StartPhoneCall(true);
    }
    co_await NextFrame();
  }

  Routine CallDyson() {
    co_await audio->PlayVoiceover(Vo().iii1_2_liberators_solved);
    // The voice-over usually outlasts whatever Dize was doing with his hands.
    co_await player->FinishGesture();
    npcDyson->StartPhoneCall(false);
  }

  // --- The chief

  bool ChiefWantsToTalk() const { return gameState->investigationScore > 2 && gameState->standingWithChief > 0; }

  void DeclareChief() {
    InstantEvent("message-chief", [this] {
      if (ChiefWantsToTalk()) messagesPanel->addNewMsg("message-chief");
    });
    InstantEvent("read-chief-email", [this] {
      if (!bTalkedtoChief) objectiveManager->AddObjective("objective.talk-to-chief-optional", true);
    });
    SceneEvent("start-chief-dialog", &SceneDirector_III1_2::StartedChiefDialog);
    // The handler outlives this call, but the captured reference is bound to the member passed in,
    // not to the parameter, so it stays valid as long as the director does.
    const auto topicEvent = [this](std::string_view id, bool& talkedAbout) {
      InstantEvent(id, [this, &talkedAbout] {
        talkedAbout = true;
        // Counts firings, not distinct topics, so the comparison in check-option-left relies on
        // each topic event firing once.
        ++investigationScoreTracker;
      });
    };
    topicEvent("talked-about-villa", bTalkedAboutVilla);
    topicEvent("talked-about-hotel", bTalkedAboutHotel);
    topicEvent("talked-about-boat", bTalkedAboutBoat);
    topicEvent("talked-about-bannys-murderer", bTalkedAboutBannysMurderer);
    topicEvent("talked-about-ad-spot", bTalkedAboutAdSpot);
    SceneEvent("conversation-with-chief-over", &SceneDirector_III1_2::ConversationWithChiefOver);

    // Gives 1 while the chief still has a solved case to discuss. With a score of 3, two topics
    // told give 1 and the third turns the answer to 2.
    Gate("check-option-left", [this] { return investigationScoreTracker < gameState->investigationScore ? 1 : 2; });
    Gate("check-villa", [this] { return gameState->bSolvedVilla && !bTalkedAboutVilla ? 1 : 2; });
    Gate("check-hotel", [this] { return gameState->bSolvedDiazEscape ? 1 : 2; });
    Gate("check-investigations", [this] { return NextUntoldInvestigation(); });
  }

  // The order of the tests is the order of telling. With the boat told and both the murderer and
  // the ad spot solved, the answer is 2, and 3 follows once the murderer is told. The villa and
  // the hotel have gates of their own and are not considered here.
  int NextUntoldInvestigation() const {
    if (!bTalkedAboutBoat && SolvedBoat()) {
      Log::Info("boat");
      return 1;
    }
    if (!bTalkedAboutBannysMurderer && gameState->bSolvedBannysMurdererCorrectly) return 2;
    if (!bTalkedAboutAdSpot && gameState->bSolvedAdSpot) return 3;
    Log::Info("else popelse");
    return kUnknownGate;
  }

  Routine StartedChiefDialog() {
    // Returning before the cutscene marker is added means that this exit has none to take back.
    if (!ChiefWantsToTalk()) co_return;
    audio->FadeOutAndStop(Channel::Music1, 8);
    AddCutsceneMarker();
    bTalkedtoChief = true;
    // The dialogue starts first; the camera move and Dize's walk to his seat run alongside it, and
    // the marker is removed once he sits.
    npcChief->LoadAndStartDialog();
    camera->BeginSchedule()
        .PanSmoothWithDuration(2, 4)
        .AndSimultaneously()
        .ZoomLinearWithDuration(ZoomLevel::Close, 4)
        .Execute();
    co_await player->WalkTo(3);
    co_await Seconds(1);
    co_await player->SitDown();
    RemoveCutsceneMarker();
  }

  Routine ConversationWithChiefOver() {
    npcChief->SetNextDialog(Dialog::III_1_Chief_final);
    AddCutsceneMarker();
    ZoomAndFollowPlayer(ZoomLevel::Normal, 4);
    co_await Seconds(1);
    co_await player->StandUp();
    RemoveCutsceneMarker();
    objectiveManager->ObjectiveCompleted("objective.talk-to-chief-optional");
    objectiveManager->ShowDefaultObjectivesAddedMessage();
    co_await NextFrame();
  }

  // --- The station

  void DeclareStation() {
    SceneEvent("train-enters", &SceneDirector_III1_2::TrainEnters);
    SceneEvent("spawn-train", &SceneDirector_III1_2::SpawnTrain);
    // NextScene is asked when the event fires, not when it is registered, so the choice takes in
    // the flags set during this scene.
    SceneEvent("train-to-next-scene", [this] { return RideTo(NextScene(), 2); });
  }

  // The Liberators take precedence over Moore's motive. The scene chosen for them makes the same
  // choice between III2 and II8_2 when it ends, so the motive still counts.
  StorySceneId NextScene() const {
    if (gameState->bSolvedLiberators) return StorySceneId::III1_II8_2;
    return gameState->bSolvedMooresMotiveCorrectly ? StorySceneId::III2 : StorySceneId::II8_2;
  }

  // With the motive solved, the train is called at once. Otherwise Gary rings with the attack
  // dialogue and this routine ends without calling a train.
  Routine TrainEnters() {
    if (gameState->bSolvedLiberators) co_await WaitForDyson();
    if (gameState->bSolvedMooresMotiveCorrectly) {
      DispatchSceneEvent("spawn-train");
      co_return;
    }
    AddCutsceneMarker();
    npcGary->SetNextDialog(Dialog::III_1_Gary_attack);
    co_await NextFrame();
    npcGary->StartPhoneCall(true);
    RemoveCutsceneMarker();
  }

  // Time is skipped behind a dark picture: two seconds of fading out, three of darkness, two of
  // fading in. The voice-over is not awaited, so it plays under the walk and the smoking.
  Routine WaitForDyson() {
    AddCutsceneMarker();
    if (audio->GetChannel(Channel::Music1)->IsPlaying()) audio->FadeOutAndStop(Channel::Music1, 8);
    audio->PlayVoiceover(Vo().iii1_2_train_station_wait);
    co_await player->WalkTo(2);
    player->Smoke();
    co_await Seconds(8);
    co_await Fading::Instance()->FadeOutPictureCustomDurationCo(2, false);
    co_await Seconds(3);
    co_await Fading::Instance()->FadeInPictureCustomDurationCo(2);
    RemoveCutsceneMarker();
  }

  Routine SpawnTrain() {
    // The exchange sets the flag before the first wait, so a second event that arrives while the
    // first is still boarding Dyson ends here instead of spawning another train.
    if (std::exchange(bTrainAlreadySpawned, true)) co_return;
    if (gameState->bSolvedLiberators) {
      // Awaited so that Dyson is in place before the train is spawned.
      co_await PutAboardParkedTrain(npcDyson, NpcTarget(4));
      // His phone call has hidden him.
      npcDyson->Sprite()->SetEnabled(true);
    }
    co_await NextFrame();
    SpawnOutgoingTrain("train-to-next-scene", 10, 25);
  }

  Ref<NpcController> npcChief, npcGary, npcDyson;
  Ref<CasesPanel> casesPanel;
  Ref<CaseEvaluation> caseEvaluation;
  int investigationScoreTracker = 0;
  bool bTalkedAboutHotel = false;
  bool bTalkedAboutVilla = false;
  bool bTalkedAboutBoat = false;
  bool bTalkedAboutBannysMurderer = false;
  bool bTalkedAboutAdSpot = false;
  bool bTalkedtoChief = false;
  bool bTrainAlreadySpawned = false;
};

}  // namespace

void AddSceneDirector_III1_2(TypeRegistry& types) { types.Add<SceneDirector_III1_2>(); }

}  // namespace sorvane
