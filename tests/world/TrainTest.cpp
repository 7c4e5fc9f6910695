/*
 * Plays arrivals and departures at the station of the fixture street and checks what they leave
 * behind. Each test asks the director for a train and waits on the returned handle, then reads the
 * state of the player, the station or the train. The wait also gives its length, so that two
 * arrivals can be compared.
 */
#include "world/Train.h"

#include "characters/Extra.h"
#include "characters/NpcTargets.h"
#include "engine/physics/Collider.h"
#include "game-support/StreetTest.h"
#include "world/Trainstation.h"

namespace sorvane {
namespace {

class Trains : public StreetTest {
 protected:
  /// The seconds until the handle finishes.
  float Await(const AwaitableRoutine& arrival) {
    const float start = Time::Now();
    EXPECT_TRUE(StepUntil([&] { return arrival.HasFinished(); }));
    return Time::Now() - start;
  }

  Ref<Trainstation> station = Find<Trainstation>();
};

TEST_F(Trains, BringsThePlayerAndTakesAnNpcBackstage) {
  Await(director->SpawnIncomingTrain(2, 0, 0, true));
  Step(2);
  EXPECT_EQ(player->Position(), Vec2(64.875f, 1));
  EXPECT_FALSE(player->object.Parent());
  EXPECT_TRUE(IsFree());
  EXPECT_FALSE(player->CurrentInteractable());

  Cast::Gary()->object.SetParent(&station->train->object);
  // The train goes inactive with its children, so an NPC who rides in it must have been moved out
  // and still be active himself.
  ASSERT_TRUE(StepUntil([&] { return !station->train->object.IsActive(); }));
  EXPECT_EQ(Cast::Gary()->Position(), Find<Backstage>()->Position());
  EXPECT_TRUE(Cast::Gary()->object.IsActive());
  EXPECT_TRUE(director->events.empty());
}

TEST_F(Trains, EveryArrivalBeginsLikeTheFirst) {
  const float first = Await(director->SpawnOutgoingTrain("departed", 0, 0));
  StepSeconds(1);
  EXPECT_FLOAT_EQ(station->stationDoorsRight->LocalPosition().x, 1.6f);
  EXPECT_TRUE(station->Get<Collider>()->IsEnabled());

  const AwaitableRoutine again = director->SpawnOutgoingTrain("departed", 0, 0);
  // No step lies between the call and these checks, so the call itself must close the doors and
  // disable the collider.
  EXPECT_EQ(station->stationDoorsRight->LocalPosition().x, 0);
  EXPECT_FALSE(station->Get<Collider>()->IsEnabled());
  EXPECT_NEAR(Await(again), first, 0.05);
}

TEST_F(Trains, OneMadeOnDemandArrivesWithThePassengersAskedFor) {
  // With the train gone, the director has to make one. It logs exactly one problem for that, which
  // is taken from the log here.
  station->train->object.DestroyNow();
  Await(director->SpawnOutgoingTrain("departed", 3, 4));
  EXPECT_THAT(log.TakeProblems(), testing::ElementsAre(testing::HasSubstr("There is no train")));
  EXPECT_FLOAT_EQ(station->train->Position().x, 65 - 1.12f);
  EXPECT_EQ(station->train->object.GetAllInChildren<Extra>().size(), 3);
}

}  // namespace
}  // namespace sorvane
