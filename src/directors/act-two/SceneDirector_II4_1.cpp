// The lower market at night: Cox's sister in her restaurant, if the inquiry points her way, and then Moore's wife.
#include "communicator/MessagesPanel.h"
#include "communicator/NewsPanel.h"
#include "directors/Staging.h"
#include "engine/core/TypeRegistry.h"
#include "scenes/LevelSectionManager.h"

namespace sorvane {
namespace {

// Used to add the objective in DialogWithEvelynOver and to complete it in EndSearchIfComplete; the
// two keys must match for the search to be ticked off.
constexpr char kSearchTheFlat[] = "objective.investigate-moores-apartment";

// Runs the first part of the lower market, which has two ways in. If the verdict of the previous
// scene left bSolvedAdSpot or bSuspectedCox set, the restaurant is staffed and Ms Cox is met
// first; otherwise Gary's briefing leads straight to Mrs Moore. Both ways join at
// GaryMrsMooreBriefingOver. The talk with her then opens the search of the flat and sets
// bCanEndScene, so the search itself is not needed for moving on. The restaurant and the street
// have separate music channels, which are crossfaded as the player goes in and out.
class SceneDirector_II4_1 : public SceneDirectorCommons {
  using Self = SceneDirector_II4_1;

 public:
  SceneDirector_II4_1()
      : SceneDirectorCommons({.id = StorySceneId::II4_1,
                              .engineScene = "II-4_LowerMarket",
                              .name = "scenes.II4_1.name",
                              .place = "scenes.II4_1.place",
                              .date = "scenes.II4_1.date",
                              .timeOfDay = TimeOfDay::Night}) {
    // Bound to the engineScene string given above. SceneDirector_II4_2 uses the same engine scene,
    // so the two directors share its objects and numbered targets.
    SceneEvent("II-4_LowerMarket", &Self::SceneIntro);
    InstantEvent("start-call-with-gary", [this] { PhoneWhenPlayerIsFree(npcGary, true); });
    InstantEvent("gary-restaurant-briefing-over",
                 [this] { objectiveManager->SetLocalizedObjective("objective.find-restaurant"); });

    InstantEvent("start-investigation-music", [this] {
      audio->PlayWithIntro(Channel::Music1, Mx().ac_mx_getting_by_intro, Mx().ac_mx_getting_by_loop);
    });
    InstantEvent("stop-investigation-music", [this] { audio->FadeOutAndStop(Channel::Music1, 5); });
    InstantEvent("switch-to-inv-music", [this] { SwitchToInvMusic(); });
    InstantEvent("switch-to-restaurant-music", [this] { SwitchToRestaurantMusic(); });

    SceneEvent("enter-restaurant", &Self::EnterRestaurant);
    SceneEvent("walk-to-ms-cox", &Self::WalkToMsCox);
    SceneEvent("start-dialog-with-ms-cox", &Self::StartDialogWithMsCox);
    SceneEvent("started-ms-cox-dialog", &Self::StartedMsCoxDialog);
    SceneEvent("finished-1st-ms-cox-dialog", &Self::FinishedFirstMsCoxDialog);
    SceneEvent("finished-2nd-ms-cox-dialog", &Self::FinishedSecondMsCoxDialog);

    SceneEvent("gary-mrs-moore-briefing-over", &Self::GaryMrsMooreBriefingOver);
    SceneEvent("talk-to-mrs-moore", &Self::TalkToMrsMoore);
    SceneEvent("dize-connect-mrs-moore", &Self::DizeConnectMrsMoore);
    SceneEvent("walk-to-evelyn", &Self::WalkToEvelyn);
    SceneEvent("dialog-with-evelyn-over", &Self::DialogWithEvelynOver);
    SceneEvent("download-mrs-moore-news", &Self::DownloadMrsMooreNews);
    InstantEvent("talked-to-evelyn-about-news", [this] { npcMrsMoore->SetNextDialog(Dialog::II_4_Evelyn_final); });
    InstantEvent("found-oxydanole", [this] {
      bFoundOxydanole = true;
      EndSearchIfComplete();
    });

    InstantEvent("start-summary-call-gary", [this] {
      // bCanEndScene is tested first, so a trigger crossed too early does not spend the single
      // summary call. The exchange then keeps later triggers from phoning again.
      if (bCanEndScene && !std::exchange(bHadLastPhoneCallWithGary, true)) PhoneWhenPlayerIsFree(npcGary, true);
    });
    SceneEvent("gary-summary-call-over", &Self::GarySummaryCallOver);
    SceneEvent("transition-to-II4-2", &Self::TransitionToII42);

    Gate("suspected-moore-or-cox", [this] { return SuspectedMooreOrCox() ? 1 : 2; });
    Gate("suspected-moore", [this] { return gameState->bSolvedAdSpot ? 1 : 2; });
    // Gives 2 only when the CEO was suspected and Brown was not. With both flags set, or with
    // neither, it gives 1.
    Gate("check-wrong-suspect-ad-spot",
         [this] { return !gameState->bSuspectedBrown && gameState->bSuspectedAdSpotCEO ? 2 : 1; });
  }

  static void Describe(Type<Self>& type) {
    type.Base<SceneDirectorCommons>();
    type.Field("bCanEndScene", &Self::bCanEndScene);
    type.Field("bVisitedMrsMoore", &Self::bVisitedMrsMoore);
    type.Field("bHadLastPhoneCallWithGary", &Self::bHadLastPhoneCallWithGary);
    type.Field("bFoundOxydanole", &Self::bFoundOxydanole);
    type.Field("bFoundNews", &Self::bFoundNews);
  }

 private:
  bool SuspectedMooreOrCox() const { return gameState->bSolvedAdSpot || gameState->bSuspectedCox; }
  // SceneDirector_II4_2 switches the same object back on in its InitializeScene.
  static void ClearTheLane() { Named("Blockers", "Scrap Metal Granny").SetActive(false); }

  void InitializeScene() override {
    SetHeartRate(80);
    npcMrsMoore = Cast::MrsMoore();
    npcMrsMoore->LookToTheRight();
    npcMrsMoore->SetNextDialog(Dialog::II_4_Evelyn);
    npcGary = Cast::Gary();
    npcDaviro = Cast::Daviro();
    npcDaviro->SetNextDialog(Dialog::II_4_Daviro_music);

    // The route is fixed here, once, from gameState. Gary's first dialogue has to match it, since
    // his briefing sends the player either to the restaurant or to Mrs Moore.
    if (SuspectedMooreOrCox()) {
      FillRestaurant();
      npcGary->SetNextDialog(Dialog::II_4_Gary_restaurant_briefing);
    } else {
      npcGary->SetNextDialog(Dialog::II_4_Gary_Mrs_Moore_briefing);
      // Without the restaurant there is no scene with Ms Cox to wait for, so the lane is cleared
      // at once and the restaurant door's collider goes off. On the other route the lane stays
      // blocked until GaryMrsMooreBriefingOver.
      ClearTheLane();
      SetCollider("Restaurant Door", false);
    }
  }

  // Runs on the restaurant route only. On the other one npcMsCox, npcMsHendricks and npcWaitress
  // are never assigned, so the restaurant routines, which use them unchecked, belong to this route
  // alone.
  void FillRestaurant() {
    npcMsCox = Cast::MsCox();
    npcMsCox->SetNextDialog(Dialog::II_4_MsCox);
    PlaceFacingRight(npcMsCox, 12);
    npcMsCox->SitDown();

    npcMsHendricks = Cast::MsHendricks();
    PlaceFacingLeft(npcMsHendricks, 13);
    npcMsHendricks->SitDown();

    npcWaitress = Cast::Waitress();
    npcWaitress->SetNextDialog(Dialog::II_4_Waitress);
    PlaceFacingRight(npcWaitress, 14);
  }

  Routine SceneIntro() {
    levelSectionManager->SetSpecificSingleSectionActive(0);
    // Kept so that it can be awaited below: the camera pan and the music begin while the train is
    // still coming in, and the objective is set once it has arrived.
    const AwaitableRoutine arrival = SpawnIncomingTrain(8, 0, 0, true);
    SetAtmoZone("atmo-zone_market-crowded");
    co_await NextFrame();
    StartRoutine(PanThenFollowPlayer(0, 1, 13));
    DispatchSceneEvent("start-investigation-music");
    co_await arrival;
    objectiveManager->SetLocalizedObjective("objective.go-to-cox");
  }

  // --- Music

  bool IsSilent(Channel channel) const { return !audio->GetChannel(channel)->CurrentClip(); }

  void SwitchToInvMusic() {
    // Silence here means that the channel has no clip, not that its volume is zero. A track faded
    // down but still loaded is therefore faded back up below instead of being started afresh.
    // After the visit to Mrs Moore an empty channel is left empty.
    if (IsSilent(Channel::Music1) && !bVisitedMrsMoore) {
      audio->PlayAndFadeInWithIntro(Channel::Music1, Mx().ac_mx_lowerprecinct_intro, Mx().ac_mx_lowerprecinct_loop,
                                    0.7f, 1);
    }
    audio->FadeOut(Channel::Music2, 1);
    audio->FadeTo(Channel::Music1, 0.7f, 1.5f);
  }

  // Starts the track at volume 0, so that it is already running when SwitchToRestaurantMusic fades
  // it in.
  void CueRestaurantMusic() { audio->Play(Channel::Music2, Mx().ac_mx_scene1_noirette_ii, 0.f); }

  void SwitchToRestaurantMusic() {
    // EnterRestaurant normally cues the track already, and then the channel has a clip and this is
    // skipped. It matters if the switch comes when nothing is loaded.
    if (IsSilent(Channel::Music2)) CueRestaurantMusic();
    audio->FadeOut(Channel::Music1, 1);
    audio->FadeTo(Channel::Music2, 0.55f, 1.5f);
  }

  // --- The restaurant

  Routine EnterRestaurant() {
    AddCutsceneMarker();
    // Only loads and starts the track at zero volume; nothing is heard until the
    // "switch-to-restaurant-music" event raises it to 0.55.
    CueRestaurantMusic();
    co_await Seconds(1);
    npcWaitress->LoadAndStartDialog();
    RemoveCutsceneMarker();
  }

  Routine WalkToMsCox() {
    AddCutsceneMarker();
    // The waitress leads and is not awaited; Dize follows half a second later. Only Dize's arrival
    // at target 16 triggers the next step.
    npcWaitress->WalkTo(15);
    co_await Seconds(0.5f);
    co_await player->WalkTo(16);
    DispatchSceneEvent("start-dialog-with-ms-cox");
    RemoveCutsceneMarker();
  }

  Routine StartDialogWithMsCox() {
    // The waitress may still be talking when Dize reaches the table. Waiting for her dialogue, and
    // then one more frame, keeps the two conversations apart.
    co_await WaitForDialog(npcWaitress);
    co_await NextFrame();
    npcMsCox->LoadAndStartDialog();
  }

  Routine StartedMsCoxDialog() {
    EaseInOn(4, 3);
    npcWaitress->SetNextDialog(Dialog::II_4_Waitress_final);
    co_await npcWaitress->WalkTo(17);
  }

  Routine FinishedFirstMsCoxDialog() {
    AddCutsceneMarker();
    camera->FollowPlayer();
    co_await Seconds(1);
    // Holds the scene while the badge gesture is still playing; if that event is not running, it
    // goes straight on.
    co_await WaitForSceneEventIfRunning("dize-take-out-badge");
    co_await Seconds(1.25f);
    // Ms Cox stands up and leaves in a parallel routine while Dize goes to the door, so neither
    // waits for the other before the second dialogue.
    StartRoutine(MsCoxStepsOutside());
    co_await player->WalkTo(18);
    co_await NextFrame();
    co_await player->Interact();
    co_await Seconds(0.2f);

    co_await StartDialogNextFrame(npcMsCox, Dialog::II_4_MsCox_2);
    OpenSideDoor("Restaurant Door");
    co_await Seconds(0.4f);
    co_await player->WalkTo(19);
    player->LookToTheLeft();
    RemoveCutsceneMarker();
  }

  Routine MsCoxStepsOutside() {
    // Moves her to another drawing layer before she leaves her seat. FinishedSecondMsCoxDialog
    // puts her on "MG/middlewall" again when she is back at her place.
    npcMsCox->Sprite()->sortingLayer = "MG/middle";
    co_await npcMsCox->StandUp();
    co_await npcMsCox->WalkTo(20);
  }

  Routine FinishedSecondMsCoxDialog() {
    ZoomAndFollowPlayer(ZoomLevel::Normal, 3);
    // Chosen before the call below, with a frame in between, so that the call opens with the
    // briefing about Mrs Moore. This is where the restaurant route joins the direct one.
    npcGary->SetNextDialog(Dialog::II_4_Gary_Mrs_Moore_briefing);
    co_await NextFrame();
    // Not awaited, so Ms Cox walks back inside while the player is on the phone.
    npcGary->StartPhoneCall(true);

    npcMsCox->SetNextDialog(Dialog::II_4_MsCox_final);
    co_await npcMsCox->WalkTo(21);
    npcMsCox->Stop();
    co_await NextFrame();
    co_await npcMsCox->Interact();
    co_await Seconds(0.2f);
    OpenSideDoor("Restaurant Door");
    co_await Seconds(0.4f);
    // Target 12 is the seat FillRestaurant gave her. With the turn, the layer and SitDown below,
    // she ends as she began, now with her final dialogue.
    co_await npcMsCox->WalkTo(12);
    npcMsCox->Stop();
    co_await NextFrame();
    npcMsCox->LookToTheRight();
    npcMsCox->Sprite()->sortingLayer = "MG/middlewall";
    co_await npcMsCox->SitDown();
  }

  // --- The Moores' flat

  Routine GaryMrsMooreBriefingOver() {
    objectiveManager->SetLocalizedObjective("objective.find-moores-apartment");
    // Needed by the restaurant route, where the lane is still blocked. On the direct route
    // InitializeScene has already done it, and switching the object off again changes nothing.
    ClearTheLane();
    co_await Seconds(1);
    audio->PlayVoiceover(Vo().ii4_lower_market);
  }

  Routine TalkToMrsMoore() {
    TeleportToTarget(npcGary, 22);
    AddCutsceneMarker();
    co_await player->WalkTo(8);
    player->Stop();
    npcMrsMoore->LoadAndStartDialog();
    co_await NextFrame();
    RemoveCutsceneMarker();
  }

  Routine DizeConnectMrsMoore() {
    // The steps are chained: both cells have to be out before the data passes between them, and
    // they are put away one after the other when the transfer has had its two seconds.
    co_await player->TakeOutCell();
    co_await npcMrsMoore->TakeOutCell();
    co_await Seconds(0.5f);
    TransferData(player, npcMrsMoore);
    co_await Seconds(2);
    co_await npcMrsMoore->PutAwayCell();
    co_await player->PutAwayCell();
  }

  Routine WalkToEvelyn() {
    AddCutsceneMarker();
    co_await player->WalkUpFrontStairs(10);
    player->Stop();
    player->LookToTheLeft();
    RemoveCutsceneMarker();
  }

  // Opens the flat for searching and the way on to Cox. The colliders of the two objects are
  // enabled first, then the old objective is closed and two new ones are added, with a frame
  // between these steps and a single message for both additions.
  Routine DialogWithEvelynOver() {
    SetCollider("Oxydanole", true);
    SetCollider("Plate", true);
    bVisitedMrsMoore = true;
    npcMrsMoore->SetNextDialog(Dialog::II_4_Evelyn_final);
    objectiveManager->ObjectiveCompleted("objective.find-moores-apartment");
    co_await NextFrame();
    objectiveManager->AddObjective(kSearchTheFlat, false);
    co_await NextFrame();
    objectiveManager->AddObjective("objective.go-to-cox", false);
    objectiveManager->ShowDefaultObjectivesAddedMessage();
    npcGary->SetNextDialog(Dialog::II_4_Gary_after_evelyn);
    co_await NextFrame();
    // From here on the summary call and the transition are allowed, even if nothing in the flat
    // has been examined.
    bCanEndScene = true;
    if (gameState->bPromisedToHelpEd && !gameState->bPayedForEdsSpot) messagesPanel->addNewMsg("ed-1");
    AddGlossaryEntries({"people/evelyn-moore"});
  }

  Routine DownloadMrsMooreNews() {
    AddCutsceneMarker();
    player->Stop();
    // Set before the animation but not checked until the end, so the objective is not ticked off
    // while Dize is still copying the articles.
    bFoundNews = true;
    co_await player->TakeOutCell();
    co_await Seconds(1);
    TransferData(Named("News articles").Position(), player->GetCellPosition());
    co_await Seconds(1);
    const auto news = FindEvenInactive<NewsPanel>();
    news->addNewNews("millex-lawsuit");
    news->addNewNews("cox-charges");
    co_await player->PutAwayCell();
    RemoveCutsceneMarker();
    EndSearchIfComplete();
    npcMrsMoore->SetNextDialog(Dialog::II_4_Evelyn_news_article);
  }

  // Called after either find. With one flag set it returns; the second find, in whichever order,
  // completes the objective. For example, the oxydanole first does nothing visible here, and the
  // news then closes the search.
  void EndSearchIfComplete() {
    if (!bFoundNews || !bFoundOxydanole) return;
    objectiveManager->ObjectiveCompleted(kSearchTheFlat);
    objectiveManager->ShowDefaultObjectivesAddedMessage();
  }

  // --- On to Cox

  Routine GarySummaryCallOver() {
    co_await Seconds(1);
    audio->PlayVoiceover(Vo().ii4_after_evelyn);
    co_await NextFrame();
  }

  Routine TransitionToII42() {
    // The trigger can be reached before the talk with Mrs Moore; until then the event does
    // nothing.
    if (!bCanEndScene) co_return;
    player->Stop();
    // Not removed in this routine, because the scene is being left and the player should not act
    // during the transition.
    AddCutsceneMarker();
    objectiveManager->RemoveAllObjectives();
    co_await NextFrame();
    StartSceneTransition(StorySceneId::II4_2, false);
    co_await NextFrame();
  }

  Ref<NpcController> npcGary, npcMrsMoore, npcDaviro;
  /// Only if the restaurant is open.
  Ref<NpcController> npcMsCox, npcMsHendricks, npcWaitress;
  bool bCanEndScene = false;
  bool bVisitedMrsMoore = false;
  bool bHadLastPhoneCallWithGary = false;
  bool bFoundOxydanole = false;
  bool bFoundNews = false;
};

}  // namespace

void AddSceneDirector_II4_1(TypeRegistry& types) { types.Add<SceneDirector_II4_1>(); }

}  // namespace sorvane
