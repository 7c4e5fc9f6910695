// The lower market at dawn: Evelyn Moore may say where the bomb is, and Zora, over a beer, asks to be told.
#include "communicator/CaseAnswers.h"
#include "communicator/CaseEvaluation.h"
#include "communicator/MessagesPanel.h"
#include "directors/Staging.h"
#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "scenes/LevelSectionManager.h"

namespace sorvane {
namespace {

// Plays the lower market from the incoming train to the outgoing one. Setup evaluates the motive
// sheet, and a correct answer is what opens the place of the attack to the player and, with it,
// the way to the church. Evelyn's dialog then brings in Zora, whose walk, beer and talk are
// separate event routines that change her standing and record whether she was told.
// AfterZoraDialogs sets bCanEndScene, which stops the drinking and lets the wrap-up call and the
// train through.
constexpr const char* kMotive = CaseId("moores-motive");

class SceneDirector_II7 : public SceneDirectorCommons {
  using Self = SceneDirector_II7;

 public:
  SceneDirector_II7()
      : SceneDirectorCommons({.id = StorySceneId::II7,
                              .engineScene = "II-4_LowerMarket",
                              .name = "scenes.II7.name",
                              .place = "scenes.II4_1.place",
                              .date = "scenes.II7.date",
                              .timeOfDay = TimeOfDay::Dawn}) {
    // Bound to the same string as engineScene above; keep the two equal.
    SceneEvent("II-4_LowerMarket", &Self::SceneIntro);
    InstantEvent("start-evelyn-talk", [this] { audio->FadeOutAndStop(Channel::Music1, 1); });
    InstantEvent("promised-to-protect-moore", [this] { gameState->bPromisedToProtectJames = true; });
    InstantEvent("enable-zora-encounter", [this] { EnableZoraEncounter(); });
    SceneEvent("monolog-after-evelyn", &Self::MonologAfterEvelyn);

    InstantEvent("start-zora-dialog", [this] {
      SetHeartRate(101);
      audio->PlayWithIntro(Channel::Music2, Mx().ac_mx_developments_tense_start, Mx().ac_mx_developments_tense_loop);
    });
    SceneEvent("zora-go-ahead", &Self::ZoraGoAhead);
    SceneEvent("zora-walk-to-spot", &Self::ZoraWalkToSpot);
    SceneEvent("started-2nd-zora-dialog", &Self::Started2ndZoraDialog);
    SceneEvent("zora-take-beer", &Self::ZoraTakeBeer);
    SceneEvent("denied-beer", &Self::DeniedBeer);
    SceneEvent("accepted-beer", &Self::AcceptedBeer);
    SceneEvent("dize-drink-beer", [this] { return Sip(player, {5, 30}); });
    SceneEvent("zora-drink-beer", [this] { return Sip(npcZora, {2, 10, 20, 12}); });

    // Beyond this scene, the flag picks the next one in NextScene and the road taken inside the
    // church.
    InstantEvent("told-zora", [this] { gameState->bSidedWithAgencyAboutChurchRaid = true; });
    InstantEvent("didnt-tell-agency-about-attack", [this] { gameState->iStandingWithZora += 2; });
    // One handler under three event names, each worth one point; keeping the attack from the
    // agency is worth two.
    for (const char* id : {"delivered-message-to-boyt", "delivered-boyts-message", "feel-bad-about-gary"}) {
      InstantEvent(id, [this] { ++gameState->iStandingWithZora; });
    }
    InstantEvent("agreed-with-zora-about-selfishness", [this] { ++gameState->iAgreedWithZora; });
    SceneEvent("after-zora-dialogs", &Self::AfterZoraDialogs);

    InstantEvent("start-gary-wrap-up-call", [this] {
      // The order matters: while bCanEndScene is false, the exchange is not evaluated, so an event
      // that comes too early does not use up the single call.
      if (bCanEndScene && !std::exchange(bHadWrapUpCall, true)) PhoneWhenPlayerIsFree(npcGary, true);
    });
    InstantEvent("scene-end-train",
                 [this] { SpawnOutgoingTrainOnce(bCanEndScene, bTrainSpawned, "train-to-bomb-threat-3", 0, 0); });
    // NextScene is worked out when the event fires, so what the player told Zora in this scene
    // still counts.
    SceneEvent("train-to-bomb-threat-3", [this] { return RideTo(NextScene(), 2); });

    Gate("moores-motive", [this] {
      // Needs caseEvaluation, which InitializeScene finds and fills. Any answer other than the two
      // named here, or none, gives 3.
      if (caseEvaluation->chosenMotivation == CaseAnswer(kMotive, 0, "drug addiction")) return 1;
      return caseEvaluation->chosenMotivation == CaseAnswer(kMotive, 0, "wifes-disease") ? 2 : 3;
    });
    Gate("solved-motive", [this] { return KnowsThePlace() ? 1 : 2; });
    Gate("told-or-solved-motive", [this] {
      // Tested first, so a player who does not know the place gets 3 whatever the agency flag
      // says. With the place known, 1 means Zora was told and 2 that she was not.
      if (!KnowsThePlace()) return 3;
      return ToldZora() ? 1 : 2;
    });
    Gate("sided-with-agency", [this] { return KnowsThePlace() && !ToldZora() ? 1 : 2; });
    Gate("told-zora-attack-location", [this] { return ToldZora() ? 1 : 2; });
    Gate("betrayed-gary", [this] { return gameState->bBetrayedGary ? 1 : 2; });
    // Here 2 stands for yes, unlike the gates around it.
    Gate("had-debate", [this] { return gameState->bHadFirstZoraDebate ? 2 : 1; });
    Gate("promised-message-delivery", [this] { return gameState->bToldZoraToDeliverMessage ? 1 : 2; });
    Gate("message-to-boyt-delivered", [this] { return gameState->bDeliveredMessageToBoyt ? 1 : 2; });
    Gate("got-message-from-boyt", [this] { return gameState->bGotMessageFromBoyt ? 1 : 2; });
  }

  // EnableZoraEncounter and MonologAfterEvelyn set their flags through these strings, so a renamed
  // member needs the same change in both places.
  static void Describe(Type<Self>& type) {
    type.Base<SceneDirectorCommons>();
    type.Field("bReadyForMonolog", &Self::bReadyForMonolog);
    type.Field("bTriggeredMonolog", &Self::bTriggeredMonolog);
    type.Field("bCanEndScene", &Self::bCanEndScene);
    type.Field("bHadWrapUpCall", &Self::bHadWrapUpCall);
    type.Field("bTrainSpawned", &Self::bTrainSpawned);
    type.Field("bAcceptedBeer", &Self::bAcceptedBeer);
  }

 private:
  /// Evelyn confides only in someone who has understood her husband.
  bool KnowsThePlace() const { return gameState->bSolvedMooresMotiveCorrectly; }
  bool ToldZora() const { return gameState->bSidedWithAgencyAboutChurchRaid; }

  StorySceneId NextScene() const {
    // Without the place there is no raid to attend, and the story goes straight to III1. With it,
    // a player who told Zora first takes the ride in II7_II8, and one who kept quiet goes to II8
    // directly.
    if (!KnowsThePlace()) return StorySceneId::III1;
    return ToldZora() ? StorySceneId::II7_II8 : StorySceneId::II8;
  }

  void InitializeScene() override {
    SetHeartRate(80);
    npcGary = Cast::Gary();
    npcGary->SetNextDialog(Dialog::II_7_Gary_start);
    npcMrsMoore = Cast::MrsMoore();
    npcMrsMoore->SetNextDialog(Dialog::II_7_Evelyn);
    npcZora = Cast::Zora();
    npcZora->SetNextDialog(Dialog::II_7_Zora_start);

    caseEvaluation = Find<CaseEvaluation>();
    // Must come before the result is read in the next line, and before the gates and NextScene
    // make use of it.
    caseEvaluation->EvaluateCase(kMotive);
    // The result only ever raises the flag; a wrong answer leaves gameState as it was.
    if (caseEvaluation->bSolvedMooresMotive) gameState->bSolvedMooresMotiveCorrectly = true;
    if (gameState->bCoxBurnedDown) Named("Burnt building").Get<SpriteRenderer>()->SetEnabled(true);
  }

  Routine SceneIntro() {
    levelSectionManager->SetSpecificSingleSectionActive(0);
    // The train starts now and is awaited further down, so music and camera pan play while it
    // rolls in. The camera follows the player once both pan and train are done, whichever takes
    // longer.
    const AwaitableRoutine arrival = SpawnIncomingTrain(12, 0, 10, true);
    SetAtmoZone("atmo-zone_outside-calm");
    co_await NextFrame();
    audio->PlayWithIntro(Channel::Music1, Mx().ac_mx_lowerprecinct_intro, Mx().ac_mx_lowerprecinct_loop, 0.7f);
    co_await OpeningPan(0, 1, 13).ExecuteAndWaitFor();
    co_await arrival;
    camera->FollowPlayer();
    objectiveManager->SetLocalizedObjective("objective.talk-to-mrs-moore");
    audio->PlayVoiceover(Vo().ii7_lower_market);
  }

  void EnableZoraEncounter() {
    SetBool("bReadyForMonolog", true);
    npcMrsMoore->SetNextDialog(Dialog::II_7_Evelyn_final);
    // The objective already names the train, but bCanEndScene is still false; the talk with Zora
    // comes first.
    objectiveManager->SetLocalizedObjective("objective.enter-train");
    TeleportToTarget(npcZora, 1);
  }

  Routine MonologAfterEvelyn() {
    // The monologue speaks of the place of the attack, so it needs a player who knows it as well
    // as Evelyn's talk.
    if (bReadyForMonolog && !bTriggeredMonolog && KnowsThePlace()) {
      AddCutsceneMarker();
      // Set before the first wait, so a second event during the walk or the smoke does not start
      // the monologue again.
      SetBool("bTriggeredMonolog", true);
      audio->PlayVoiceover(Vo().ii7_location_of_the_attack);
      co_await player->WalkTo(7);
      co_await NextFrame();
      co_await player->Smoke();
      RemoveCutsceneMarker();
    }
    co_await NextFrame();
  }

  // --- Zora

  Routine ZoraGoAhead() {
    co_await npcZora->WalkTo(2);
    co_await Seconds(0.5f);
    npcZora->LookToTheLeft();
    co_await Seconds(0.5f);
    npcZora->HelpUp();
    // The hatch begins to open half a second before the stairs below it are switched on.
    Named("lower-market_hatch").Get<Animator>()->SetBool("DoorIsOpen", true);
    co_await Seconds(0.5f);
    player->LookToTheRight();
    Named("Stairs", "Secret Area Stairs").SetActive(true);
    Named("Scene II7", "ObjectiveArrowHiddenArea").SetActive(true);
  }

  Routine ZoraWalkToSpot() {
    objectiveManager->SetLocalizedObjective("objective.follow-zora");
    co_await NextFrame();
    // A stopgap for the way down. The real dialog is set only when she stands at target 5, so the
    // player cannot start it while she is walking.
    npcZora->SetNextDialog(Dialog::II_7_Zora_final);
    co_await npcZora->WalkDownFrontStairs(4);
    co_await npcZora->WalkTo(5);
    co_await NextFrame();
    npcZora->LookToTheLeft();
    npcZora->SetNextDialog(Dialog::II_7_Zora);
  }

  Routine Started2ndZoraDialog() {
    audio->FadeTo(Channel::Music2, 0.35f, 8);
    // Zoom and pan share the same ten seconds and run together, so the routine ends after ten
    // seconds, not twenty.
    co_await camera->BeginSchedule()
        .ZoomLinearWithDuration(ZoomLevel::Close, 10)
        .AndSimultaneously()
        .PanLinearWithDuration(5, 10)
        .ExecuteAndWaitFor();
  }

  Routine ZoraTakeBeer() {
    co_await npcZora->TakeBeer();
    co_await npcZora->OfferBeer();
    co_await NextFrame();
  }

  Routine DeniedBeer() {
    co_await npcZora->TakeBackBeer();
    // Zora drinks alone. bAcceptedBeer stays false, so AfterZoraDialogs has no bottle to put away.
    DispatchSceneEvent("zora-drink-beer");
  }

  Routine AcceptedBeer() {
    co_await player->WalkTo(6);
    co_await NextFrame();
    player->LookToTheRight();
    bAcceptedBeer = true;
    // Not awaited, so that Dize reaches for the bottle while Zora hands it over.
    player->TakeBeer();
    co_await npcZora->HandOverBeer();
    ++gameState->iStandingWithZora;
    co_await NextFrame();
    co_await npcZora->TakeBeer();
    // Two events rather than two awaits, so both drink side by side, each at their own pace.
    DispatchSceneEvent("dize-drink-beer");
    DispatchSceneEvent("zora-drink-beer");
  }

  /// One sip after each pause. A quick reader ends the talk sooner, and the bottle must not come back to Dize's hand.
  Routine Sip(Ref<CharacterController> drinker, std::vector<float> pauses) {
    // The pauses are taken by value because the coroutine outlives the braces they were written
    // in; a reference would dangle after the first wait. Each pause starts after the sip before
    // it, so Dize drinks 5 seconds in, then 30 seconds after finishing that sip.
    for (const float pause : pauses) {
      co_await Seconds(pause);
      // Tested after the pause, since the talk may end during it. A sip already begun is still
      // finished.
      if (bCanEndScene) co_return;
      co_await drinker->DrinkBeer();
    }
  }

  Routine AfterZoraDialogs() {
    SetHeartRate(91);
    audio->FadeOutAndStop(Channel::Music2, 10);
    ZoomAndFollowPlayer(ZoomLevel::Normal, 10);
    npcZora->TurnAwayWithBeer();
    npcZora->SetNextDialog(Dialog::II_7_Zora_final);
    objectiveManager->SetLocalizedObjective("objective.enter-train");
    // Must be set before the bottle is put away, because the sip routines read it when their pause
    // ends.
    bCanEndScene = true;
    if (bAcceptedBeer) {
      AddCutsceneMarker();
      co_await player->PutAwayBeer();
      RemoveCutsceneMarker();
    }
    co_await NextFrame();
    // Having paid outranks having promised, so at most one message arrives, and none if neither
    // happened.
    if (gameState->bPayedForEdsSpot) {
      messagesPanel->addNewMsg("ed-bought-spot");
    } else if (gameState->bPromisedToHelpEd) {
      messagesPanel->addNewMsg("ed-2");
    }
  }

  Ref<NpcController> npcGary, npcMrsMoore, npcZora;
  bool bReadyForMonolog = false;
  bool bTriggeredMonolog = false;
  bool bCanEndScene = false;
  bool bHadWrapUpCall = false;
  bool bTrainSpawned = false;
  bool bAcceptedBeer = false;
  Ref<CaseEvaluation> caseEvaluation;
};

}  // namespace

// The one way in from other source files, as the class itself is local to this one.
void AddSceneDirector_II7(TypeRegistry& types) { types.Add<SceneDirector_II7>(); }

}  // namespace sorvane
