/*
 * Plays the street's props as a player would: a test puts him at a place, presses or holds a key,
 * steps the world and reads the state of the prop, the prompt or the story. Much of that state is
 * shared beyond the prop, in the current GameCell, the input scopes, the level sections and the
 * director's list of events, so the order of presses and steps within a test matters. Doors and
 * the lift are checked against time and against where the player stands, since both decide when a
 * door may close.
 */
#include "audio/AudioManager.h"
#include "audio/ManagedAudioSource.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game-support/StreetTest.h"
#include "localization/LocalizedUiText.h"
#include "persistence/GameCell.h"
#include "scenes/LevelSectionManager.h"
#include "scenes/SceneHandler.h"
#include "ui/PromptIcon.h"
#include "world/CableCar.h"
#include "world/Car.h"
#include "world/CountdownTimer.h"
#include "world/Door.h"
#include "world/Elevator.h"
#include "world/InteractableTrigger.h"
#include "world/NewsOMat.h"
#include "world/Prop.h"
#include "world/SameLevelDoor.h"

namespace sorvane {
namespace {

using testing::ElementsAre;
using Props = StreetTest;

/// The words beside the key over the player's head; empty while it shows none.
std::string PromptWords() {
  for (const auto& words : FindAll<LocalizedUiText>()) {
    const auto icon = words->object.Parent();
    // Both names are needed: the label has to be called "Action" and sit under a prompt icon, so
    // an "Action" label of some other prompt is passed over.
    if (words->object.Name() == "Action" && icon && icon->Name().starts_with("PromptIcon")) return words->Text();
  }
  return {};
}

TEST_F(Props, AnEventFiresOnceUnlessItRepeatsAndConditionsReplaceIt) {
  const auto trigger = FindObject("Radio")->Get<InteractableTrigger>();
  trigger->bInteractionStartsSceneEvent = true;
  trigger->sceneEventID = "nodded";
  // Looks the channel up anew at each call, so it reads the volume as it is after the latest
  // press.
  const auto volume = [] { return Find<AudioManager>()->GetChannel(Channel::Music2)->NominalVolume(); };
  PutPlayerAt(trigger->Position());

  ASSERT_TRUE(Use());
  EXPECT_GT(volume(), 0);
  ASSERT_TRUE(Use());
  EXPECT_EQ(volume(), 0);

  trigger->bCanTriggerSceneEventMultiple = true;
  ASSERT_TRUE(Use());
  for (const auto& [id, scene] : {std::pair("agreed", StorySceneId::I3), std::pair("alarm", StorySceneId::I4)}) {
    // The reference is good only until the next emplace_back, which may move the vector's
    // elements, so each condition is filled in before the next is added.
    SceneEventCondition& condition = trigger->specificSceneEventConditions.emplace_back();
    condition.sceneEventId = id;
    condition.storyScenes = {scene};
  }
  ASSERT_TRUE(Use() && Use());
  // Five presses leave three events. The radio itself still answers a press that fires none, as
  // the second shows by turning the volume back to 0.
  EXPECT_THAT(director->events, ElementsAre("nodded", "nodded", "agreed"));
}

TEST_F(Props, APressThatEmptiesAMachineDoesNotReachItsNeighbour) {
  GameCell::Current()->numberOfAvailableCigarettes = 4;
  PutPlayerAt({13, 1});
  // Brings the smoking spot half a unit from the player, so that the machine and the spot compete
  // for the same press.
  FindObject("Smoking Spot")->SetPosition({13.5f, 1});
  Step(2);
  ASSERT_TRUE(Use());
  // The machine adds 4 to the 4 he had; had the press also reached the smoking spot, one might
  // have been smoked and the sum would differ.
  EXPECT_EQ(GameCell::Current()->numberOfAvailableCigarettes, 8);

  GameCell::Current()->numberOfAvailableCigarettes = 0;
  EXPECT_FALSE(Use()) << "nothing to smoke, and the machine is empty";
}

TEST_F(Props, TheNewsMachineDeliversWhatItHoldsOnce) {
  const auto machine = Find<NewsOMat>();
  PutPlayerAt(machine->Position());
  EXPECT_FALSE(Use());
  machine->AddNews("fixture-news-1");
  Step(2);
  ASSERT_TRUE(Use());
  EXPECT_EQ(GameCell::Current()->News.GetNewsArticleState("fixture-news-1"), ArticleState::Unread);
  EXPECT_FALSE(Use());
}

TEST_F(Props, HoldingAKeyGetsThePlayerOffTheBenchOnce) {
  PutPlayerAt({8, 1});
  host.Press(Key::E);
  // Waits until he really sits, since D held before that would not test how he gets up.
  ASSERT_TRUE(StepUntil([] { return InputScopes::ActiveScope() == InputScope::Sitting; }));
  // The key stays down well past the rise, so a hold that was taken as several requests to get up
  // would show in the posture or in his not being free.
  HoldFor({Key::D}, 3);
  EXPECT_TRUE(IsFree());
  EXPECT_EQ(player->GetPosture(), Posture::Upright);
}

TEST_F(Props, APlayerWhomTheStoryStoodUpLeavesTheBenchWithoutRisingTwice) {
  PutPlayerAt({8, 1});
  host.Press(Key::E);
  ASSERT_TRUE(StepUntil([] { return InputScopes::ActiveScope() == InputScope::Sitting; }));
  // The marker stands for a running cutscene while the story raises him by calling StandUp
  // directly, without the bench; it is taken away after that routine has finished.
  InputScopes::AddCutsceneMarker();
  const auto standing = player->StandUp();
  ASSERT_TRUE(StepUntil([&] { return standing.HasFinished(); }));
  InputScopes::RemoveCutsceneMarker();

  const Ref<Animator> animator = player->Get<Animator>();
  // Gathers the state of every frame, because a second rise would be over before a single check at
  // the end. The transparent comparison lets contains take a literal without building a string.
  std::set<std::string, std::less<>> states;
  for (int frame = 0; frame < 3 * kFramesPerSecond; ++frame) {
    Step();
    states.emplace(animator->CurrentState().name);
  }
  EXPECT_TRUE(IsFree());
  EXPECT_FALSE(states.contains("standupfront"));
}

TEST_F(Props, TheBedLeavesItsMarkerToTheStory) {
  PutPlayerAt({103.5f, 1});
  host.Press(Key::E);
  StepSeconds(5);
  EXPECT_THAT(director->events, ElementsAre("sleep"));
  EXPECT_EQ(player->GetPosture(), Posture::Lying);
  // Five seconds on, the cutscene scope is still active: the bed has raised its event and left it
  // to the story to end the scene.
  EXPECT_EQ(InputScopes::ActiveScope(), InputScope::Cutscene);
}

TEST_F(Props, ADoorToAnotherSceneNeedsNoTargetDoor) {
  const auto door = FindObject("Street door")->Get<Door>();
  door->targetDoor = nullptr;
  PutPlayerAt(door->Position());
  EXPECT_FALSE(Use());
  EXPECT_THAT(log.TakeProblems(), ElementsAre(testing::HasSubstr("leads nowhere")));

  // The target door is still null here, so the scene alone is what makes the door lead somewhere.
  door->destinationScene = StorySceneId::ProfileSelection;
  host.Press(Key::E);
  EXPECT_TRUE(StepUntil([] { return SceneHandler::Instance()->IsSwitching(); }, 5));
}

TEST_F(Props, ASideDoorOpensTheWayAndHandsOverTheSection) {
  const auto sections = LevelSectionManager::Instance();
  const auto door = FindObject("Side Door")->Get<SameLevelDoor>();
  sections->SetSpecificSingleSectionActive(1);
  PutPlayerAt({98, 1});
  HoldFor({Key::D}, 2);
  // Two seconds of walking right from 98 do not bring him to 100, so the closed door blocks the
  // way.
  EXPECT_LT(player->Position().x, 100);

  ASSERT_TRUE(Use() && RunTo(102));
  // Both sections are active while the door stands open, so neither side is missing from view; the
  // first goes once the door has shut behind him.
  EXPECT_TRUE(sections->IsSectionActive(1) && sections->IsSectionActive(2));
  StepSeconds(3);
  EXPECT_TRUE(!door->IsOpen() && !sections->IsSectionActive(1) && sections->IsSectionActive(2));

  // Opened this way, the door does not close by time: it is still open after ten seconds and shuts
  // within two steps of AllowClosing.
  door->DoorOpens(true);
  StepSeconds(10);
  EXPECT_TRUE(door->IsOpen());
  door->AllowClosing();
  Step(2);
  EXPECT_FALSE(door->IsOpen());
}

TEST_F(Props, AManualSideDoorStaysOpenUntilASecondPressClosesIt) {
  const auto door = FindObject("Side Door")->Get<SameLevelDoor>();
  door->bDoorIsAutomatic = false;
  PutPlayerAt({99, 1});
  ASSERT_TRUE(Use());
  StepSeconds(5);
  EXPECT_TRUE(door->IsOpen());
  EXPECT_FALSE(PlayerPrompt()->BOnGoingInteraction) << "the prompt offers to close it";

  ASSERT_TRUE(Use());
  EXPECT_FALSE(door->IsOpen());
  EXPECT_FALSE(PlayerPrompt()->BOnGoingInteraction);
  ASSERT_TRUE(Use());
  EXPECT_TRUE(door->IsOpen());
}

TEST_F(Props, ADoorThatClosesByItselfWaitsWhileThePlayerStandsInIt) {
  // He opens it from as far as it answers, and waits there; then he goes on, through the side door and away from the
  // lift, whose door waits for him in the cab as well.
  struct Case {
    std::string_view door;
    float standsAt, goesTo;
  };
  for (const Case& each : {Case{"ElevatorDoor_bottom", 51, 54}, Case{"Side Door", 98.75f, 103}}) {
    SCOPED_TRACE(each.door);
    const auto door = FindObject(each.door)->Get<SameLevelDoor>();
    // The section has to match the place where he stands: the lift door at 51 uses section 0, the
    // side door at 98.75 uses section 1.
    LevelSectionManager::Instance()->SetSpecificSingleSectionActive(each.standsAt < 80 ? 0 : 1);
    PutPlayerAt({each.standsAt, 1});
    // Makes sure that the press will go to this door and not to another usable thing nearby.
    ASSERT_EQ(player->CurrentInteractable(), &door->object);
    ASSERT_TRUE(Use());
    // Three seconds past its own closing time, so a door that is still open is being held by him.
    StepSeconds(door->fDoorOpenForSeconds + 3);
    EXPECT_TRUE(door->IsOpen());
    ASSERT_TRUE(RunTo(each.goesTo));
    StepSeconds(0.5f);
    EXPECT_FALSE(door->IsOpen()) << "it shuts once he has gone";
    EXPECT_EQ(player->Position().y, 1);
  }
}

TEST_F(Props, ADoorThatHasLostItsReachStillClosesOnTime) {
  const auto door = FindObject("Side Door")->Get<SameLevelDoor>();
  LevelSectionManager::Instance()->SetSpecificSingleSectionActive(1);
  PutPlayerAt({99, 1});
  ASSERT_TRUE(Use() && door->IsOpen());
  // He has just used the door and does not move away. With the collider gone there is no reach
  // left for him to stand in or leave, and the door has to close by its time alone.
  door->Get<Collider>()->DestroyComponentNow();
  StepSeconds(door->fDoorOpenForSeconds + 0.5f);
  EXPECT_FALSE(door->IsOpen());
}

TEST_F(Props, OneWhoLingersInAnArrivedCabWalksOutAndTheDoorShutsBehindHim) {
  const auto cabin = Find<Elevator>();
  const auto top = FindObject("ElevatorDoor_top")->Get<SameLevelDoor>();
  PutPlayerAt({48, 1});
  // Relies on the press having set BMoving by the time Use returns; otherwise the wait would end
  // at once with the cab still below.
  ASSERT_TRUE(Use() && StepUntil([&] { return !cabin->BMoving; }));
  StepSeconds(top->fDoorOpenForSeconds + 3);
  EXPECT_TRUE(top->IsOpen());
  ASSERT_TRUE(RunTo(44)) << "out of the cab";
  EXPECT_EQ(player->Position().y, 4.5f);
  StepSeconds(0.5f);
  EXPECT_FALSE(top->IsOpen());
}

TEST_F(Props, ALiftsPromptSaysWhatAPressDoesThereNowAndEachPressAnswers) {
  const auto cabin = Find<Elevator>();
  const auto bottom = FindObject("ElevatorDoor_bottom")->Get<SameLevelDoor>();
  const auto top = FindObject("ElevatorDoor_top")->Get<SameLevelDoor>();
  PutPlayerAt({51, 1});
  EXPECT_EQ(PromptWords(), "Open the lift door") << "the cab is here";
  ASSERT_TRUE(Use());
  EXPECT_TRUE(bottom->IsOpen());
  ASSERT_TRUE(RunTo(48));
  EXPECT_EQ(PromptWords(), "Ride up");

  // Moves him to the upper landing while the cab stays below, so the same lift now has to offer a
  // call instead of a ride.
  PutPlayerAt({45.5f, 4.5f});
  EXPECT_EQ(PromptWords(), "Call the lift") << "the cab is below";
  ASSERT_TRUE(Use());
  EXPECT_TRUE(cabin->BMoving);
  const auto source = top->Get<AudioSource>();
  EXPECT_TRUE(source->IsPlaying() && source->clip.Name() == "elevator-ding") << "the cab may be out of sight";
  EXPECT_EQ(PromptWords(), "") << "nothing to press while it comes";
  ASSERT_TRUE(StepUntil([&] { return !cabin->BMoving; }));
  // The landing door opens a few frames after the cab has stopped, not in the same one.
  Step(3);
  EXPECT_TRUE(top->IsOpen());
  ASSERT_TRUE(RunTo(47.75f));
  EXPECT_EQ(PromptWords(), "Ride down");
  ASSERT_TRUE(RunTo(47));
  EXPECT_EQ(PromptWords(), "") << "the door he stands in is open";
}

// The cab is as wide as its gates are far apart, wherever the lift's content puts them.
TEST_F(Props, WhoStandsBetweenTheGatesIsAboard) {
  const auto cabin = Find<Elevator>();
  const auto gates = cabin->object.FindChild("Wall Panel/Gates");
  ASSERT_TRUE(gates && gates->ChildCount() == 2);
  struct Case {
    float gate, standing;
    bool aboard;
  };
  // Gates at 1.625 take in 1.5 but not 1.75. Narrowed to 1.25 they leave 1.5 outside, and widened
  // to 2.25 they take in 2, so no fixed width could pass all four.
  for (const auto [gate, standing, aboard] :
       {Case{1.625f, 1.5f, true}, {1.625f, 1.75f, false}, {1.25f, 1.5f, false}, {2.25f, 2, true}}) {
    gates->Child(0).SetLocalPosition({-gate, -1});
    gates->Child(1).SetLocalPosition({gate, -1});
    for (const float side : {-1.f, 1.f}) {
      // No step follows, so the answer has to come from the positions as they are now and not from
      // a trigger event.
      player->SetPosition({48 + side * standing, 1});
      EXPECT_EQ(cabin->HasPlayerAboard(), aboard) << "gates at " << gate << ", standing at " << side * standing;
    }
  }
}

TEST_F(Props, ALiftForOneRideStaysDead) {
  const auto cabin = Find<Elevator>();
  cabin->bOnlyOneRide = true;
  PutPlayerAt({48, 1});
  ASSERT_TRUE(Use() && StepUntil([&] { return !cabin->BMoving; }));
  Step(5);
  EXPECT_EQ(player->Position(), Vec2(48, 4.5f));
  // The open landing door beside him is within reach, but not the panel: a press rides nowhere.
  EXPECT_NE(player->CurrentInteractable(), cabin->object.FindChild("Wall Panel"));
  host.Press(Key::E);
  EXPECT_FALSE(StepUntil([&] { return cabin->BMoving; }, 3));
  EXPECT_EQ(player->Position(), Vec2(48, 4.5f));
}

TEST_F(Props, TheCountdownShowsItsTimeAndFiresOnce) {
  Object& clock = Object::Create("Clock");
  const auto text = clock.Add<Text>();
  const auto timer = clock.Add<CountdownTimer>();
  // Whole seconds are cut off, not rounded: 59.6 shows 0:59 and 60.4 shows 1:00. Minutes are split
  // off, so 90 gives 1:30, and seconds are padded to two digits.
  for (const auto& [seconds, shown] : {std::pair(90.f, "1:30"), {59.6f, "0:59"}, {60.4f, "1:00"}, {5.4f, "0:05"}}) {
    timer->startTimer(seconds, true);
    EXPECT_EQ(text->text, shown);
  }
  // The last start in the loop left 5.4 seconds. The ten paused seconds do not count, five more
  // leave 0.4 with no event yet, and the next five pass zero.
  timer->StartEventAtTime("alarm", 0);
  timer->PauseTimer();
  StepSeconds(10);
  timer->ContinueTimer();
  StepSeconds(5);
  EXPECT_TRUE(director->events.empty());
  StepSeconds(5);
  EXPECT_THAT(director->events, ElementsAre("alarm"));
}

TEST_F(Props, TrafficFlowsOnAcrossAChangeOfTheTimeOfDay) {
  ASSERT_FALSE(FindAll<Car>().empty());
  EXPECT_TRUE(Find<Car>()->object.FindChild("Headlights")->IsActive());
  // Keeps the cars of the first batch, so that the end of the test can tell them from those that
  // came later.
  const auto earlier = FindAll<Car>();
  SceneHandler::Instance()->SwitchToTimeOfDay(TimeOfDay::Day);
  EXPECT_EQ(FindAll<Car>().size(), earlier.size()) << "no second first batch";
  EXPECT_FALSE(Find<Car>()->object.FindChild("Headlights")->IsActive());

  StepSeconds(12);
  const auto cableCar = Find<CableCar>();
  ASSERT_TRUE(cableCar);
  StepSeconds(110);
  // The reference was valid above and turns false when the cable car is destroyed, so this shows
  // that it has left the world and not merely been hidden.
  EXPECT_FALSE(cableCar);
  EXPECT_TRUE(std::ranges::none_of(earlier, [](const auto& car) { return car->object.IsActive(); }));
  EXPECT_FALSE(FindAll<Car>().empty());
}

}  // namespace
}  // namespace sorvane
