// Home by day after Jorus Plaza: Catherine asks about Laura's party, and Antoni may be waiting.
#include "directors/QuarterDirector.h"
#include "engine/physics/Collider.h"
#include "scenes/LevelSectionManager.h"
#include "scenes/SceneEventDispatcher.h"
#include "world/Door.h"

namespace sorvane {
namespace {

// Maps string event names to coroutines and small lambdas, so the order of play depends on when
// each name is dispatched. InitializeScene places the cast and shuts off the apartment door, then
// SceneIntro brings in the train and hands out the objectives. Choices end up in gameState or in
// two booleans kept here, and the gates turn them into branch numbers. CatherineLeaves has to
// reach its last line before the elevator monologue will count the visit.
class SceneDirector_II1_1 final : public QuarterDirector {
 public:
  static void Describe(Type<SceneDirector_II1_1>& type) {
    type.Base<SceneDirectorCommons>();
    type.Field("bVisitedCat", &SceneDirector_II1_1::bVisitedCat);
    type.Field("bWantedToSeeCat", &SceneDirector_II1_1::bWantedToSeeCat);
  }

  SceneDirector_II1_1() : QuarterDirector(StorySceneId::II1_1, "II1_1", TimeOfDay::Day) {
    SceneEvent(kQuarter, &SceneDirector_II1_1::SceneIntro);
    InstantEvent("calm-music", [this] {
      audio->PlayWithIntro(Channel::Music1, Mx().ac_mx_return_intro, Mx().ac_mx_return_loop, 0.7f);
    });
    InstantEvent("started-cat-dialog", [this] {
      audio->FadeTo(Channel::Music1, 0.3f, 5);
      objectiveManager->ObjectiveCompleted("objective.talk-to-cat");
    });
    InstantEvent("wanted-to-see-cat", [this] {
      bWantedToSeeCat = true;
      ++gameState->relationWithCat;
    });
    InstantEvent("told-cat-about-banny", [this] { ++gameState->relationWithCat; });
    InstantEvent("let-laura-go-to-party", [this] { gameState->bLetLauraGoToParty = true; });
    SceneEvent("catherine-leaves", &SceneDirector_II1_1::CatherineLeaves);
    InstantEvent("dialog-with-antoni-over", [this] {
      npcAntoni->SetNextDialog(gameState->bProtectedSheila ? Dialog::II_1_Antoni_final_helped_Sheila
                                                           : Dialog::II_1_Antoni_final_didnt_help_Sheila);
    });
    SceneEvent("inner-monolog-elevator", &SceneDirector_II1_1::InnerMonologElevator);
    // Reverses the SetCollider(kApartmentDoor, false) from InitializeScene; until this runs, the
    // door's collider stays off.
    InstantEvent("unlock-doors", [this] {
      SetCollider(kApartmentDoor, true);
      npcSmartHome->SetNextDialog(Dialog::I_1_SmartHome_final);
    });
    InstantEvent("arrival-in-apartment", [this] {
      audio->FadeOutAndStop(Channel::Music1, 5);
      objectiveManager->SetLocalizedObjective("objective.go-to-sleep");
    });
    SceneEvent("sleep", &SceneDirector_II1_1::Sleep);

    // A gate answers with a branch number, here 1 for yes and 2 for no. With bVisitedLaura false
    // the result is 2, so swapping the numbers would swap the branches.
    Gate("visited-laura-check", [this] { return gameState->bVisitedLaura ? 1 : 2; });
    Gate("wanted-to-see-check", [this] { return bWantedToSeeCat ? 1 : 2; });
    Gate("arrested-boyt-check", [this] { return gameState->bSolvedBannysMurdererCorrectly ? 1 : 2; });
    Gate("helped-sheila", [this] { return gameState->bProtectedSheila ? 1 : 2; });
  }

 private:
  void InitializeScene() override {
    SetHeartRate(80);
    npcCatherine = Cast::Catherine();
    npcCatherine->SetNextDialog(Dialog::II_1_Catherine);
    PlaceFacingLeft(npcCatherine, 0);
    npcAntoni = Cast::Antoni();
    // Antoni is fetched either way, because "dialog-with-antoni-over" uses him, but he is placed
    // and given this dialogue only after a talk with Sheila.
    if (gameState->bTalkedToSheila) {
      npcAntoni->SetNextDialog(Dialog::II_1_Antoni);
      TeleportToTarget(npcAntoni, 2);
    }
    SetUpHousehold(Dialog::I_1_SmartHome_final, Dialog::I_1_Horace);
    SetCollider(kApartmentDoor, false);
    AddNews("giants");
  }

  Routine SceneIntro() {
    levelSectionManager->SetSpecificSingleSectionActive(kStreetSection);
    // Held, not awaited, so the camera pan need not wait for the train. The later co_await keeps
    // the objectives back until both are done.
    const AwaitableRoutine train = SpawnIncomingTrain(8, 0, 12, true);
    SetAtmoZone("atmo-zone_outside");
    co_await NextFrame();

    FadeOutStationFacade();
    DispatchSceneEvent("calm-music");
    audio->PlayVoiceover(Vo().ii1_start_scene);
    co_await PanThenFollowPlayer(0, 1, 15);
    co_await train;
    objectiveManager->SetLocalizedObjective("objective.walk-home");
    objectiveManager->AddObjective("objective.talk-to-cat", false);
    objectiveManager->ShowDefaultObjectivesAddedMessage();
  }

  Routine CatherineLeaves() {
    // Comes on top of the single points from "wanted-to-see-cat" and "told-cat-about-banny": if
    // all three events fire once, the total gain is 1 + 1 + 2 = 4.
    gameState->relationWithCat += 2;
    audio->FadeTo(Channel::Music1, 0.7f, 5);
    gameState->bTalkedToCatAboutLaurasParty = true;
    npcCatherine->SetNextDialog(Dialog::II_1_Catherine_final);
    co_await npcCatherine->WalkTo(1);
    Named("DoorInCatsApartment").Get<Door>()->OpenDoor();
    co_await Seconds(0.5);

    // The lock and the disabled collider get a frame to settle before the sprite is moved to the
    // back wall layer by hand.
    npcCatherine->lockRenderLayer = true;
    npcCatherine->Get<Collider>()->SetEnabled(false);
    co_await NextFrame();
    npcCatherine->SrNpcSprite()->sortingLayer = "MG/backwall";
    npcCatherine->SrNpcSprite()->sortingOrder = 0;
    // Not awaited, so bVisitedCat is set as she sets off, not when she arrives.
    npcCatherine->WalkTo(3);
    bVisitedCat = true;
  }

  Routine InnerMonologElevator() {
    // Normally "started-cat-dialog" completes this objective. A player who passed Catherine by
    // would still carry it, so it is closed here.
    if (!bVisitedCat) objectiveManager->ObjectiveCompleted("objective.talk-to-cat");
    audio->PlayVoiceover(bVisitedCat ? Vo().ii1_elevator_visited_cat : Vo().ii1_elevator_didnt_visit_cat);
    AddCutsceneMarker();
    player->Stop();
    co_await NextFrame();
    co_await player->Lean();
    // A fixed wait, not tied to the voiceover: a clip longer than 20 seconds would outlast the
    // lean.
    co_await Seconds(20);
    co_await player->Unlean();
    RemoveCutsceneMarker();
    co_await NextFrame();
  }

  Routine Sleep() {
    audio->FadeOutAndStop(Channel::Music1, 5);
    co_await SleepUntil(StorySceneId::II1_2);
  }

  Ref<NpcController> npcCatherine, npcAntoni;
  bool bVisitedCat = false;
  bool bWantedToSeeCat = false;
};

}  // namespace

void AddSceneDirector_II1_1(TypeRegistry& types) { types.Add<SceneDirector_II1_1>(); }

}  // namespace sorvane
