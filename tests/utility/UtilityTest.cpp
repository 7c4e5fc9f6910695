/*
 * Runs routines, tweens, an object pool and asset loads in a stepped test world and checks what
 * they leave behind. The fixture spawns a RoutineManager that owns the work a test starts, and a
 * routine runs at once up to its first wait, then goes on as the test steps the world. Results are
 * gathered through lambdas that capture the test's locals by reference, so those locals have to
 * outlive the routines that write to them.
 */
#include "support/WorldTest.h"
#include "utility/AwaitableRoutine.h"
#include "utility/ContentAssetHelper.h"
#include "utility/Interpolation.h"
#include "utility/ObjectPool.h"
#include "utility/RoutineManager.h"
#include "utility/Singletons.h"

namespace sorvane {
namespace {

// Takes the deed by value so that the coroutine keeps its own copy across the wait; a reference to
// the caller's temporary would dangle by the time it is called.
Routine After(float seconds, std::function<void()> deed) {
  co_await Seconds(seconds);
  deed();
}

Routine Follow(AwaitableRoutine other) { co_await other; }

class Utility : public WorldTest {
 protected:
  /// Every value that the tween reports.
  std::vector<float> Run(Interpolation1& tween, float from) {
    std::vector<float> values;
    // The lambda and the tween are used by reference from inside the routine, so the wait below
    // has to see it finish before the values are returned.
    const auto run = AwaitableRoutine::Start(owner, tween.Apply(from, [&](float value) { values.push_back(value); }));
    EXPECT_TRUE(StepUntil([&] { return run.HasFinished(); }));
    return values;
  }

  Ref<RoutineManager> owner = Spawn<RoutineManager>();
};

TEST_F(Utility, AbortingAnActionReleasesItsWaitersButStoppingItsOwnerDoesNot) {
  const auto other = Spawn<RoutineManager>();
  const auto aborted = AwaitableRoutine::Start(owner, After(1, [] { ADD_FAILURE(); }));
  const auto stopped = AwaitableRoutine::Start(other, After(1, [] { ADD_FAILURE(); }));
  const auto released = AwaitableRoutine::Start(owner, Follow(aborted));
  const auto hanging = AwaitableRoutine::Start(owner, Follow(stopped));
  aborted.Abort();
  other->StopAllRoutines();
  // Two seconds outlast both one-second waits, so a deed that had survived its abort or stop would
  // reach ADD_FAILURE.
  StepSeconds(2);
  EXPECT_TRUE(aborted.WasAborted());
  EXPECT_TRUE(released.HasFinished());
  EXPECT_FALSE(hanging.HasFinished());
}

TEST_F(Utility, ARoutineReplacesTheOneOfItsKeyAlone) {
  std::string done;
  owner->StartManagedRoutine("fade", After(1, [&] { done += 'a'; }));
  owner->StartManagedRoutine("other", After(1, [&] { done += 'b'; }));
  // Replaces the first "fade" before its second is up, so 'a' is never added, while "other" runs
  // on under its own key.
  owner->StartManagedRoutine("fade", After(1, [&] { done += 'c'; }));
  StepSeconds(2);
  EXPECT_EQ(done, "bc");
}

TEST_F(Utility, ATweenStopsEarlyAndThenReportsItsTarget) {
  const auto values = Run(Interpolation1(0.26f, false).LerpWithDuration(1, 1), 0);
  // The 45th value, at index 44, is 0.75. That leaves 0.25 to go, less than the 0.26 given to the
  // constructor, so the 46th value is the target itself.
  ASSERT_EQ(values.size(), 46);
  EXPECT_NEAR(values[44], 0.75f, 1e-4);
  EXPECT_EQ(values.back(), 1);
}

TEST_F(Utility, EveryEasingArrivesWithoutTurningBackEvenFromFarAway) {
  for (const auto& [mode, name] : EnumEntries<InterpolationMode>()) {
    const auto values = Run(Interpolation1().Setup(500, mode, InterpolationConstraint::Duration, 0.11f), 0);
    // Sorted values that end on 500 also rule out overshoot, since a value above the target would
    // have to be followed by a smaller one.
    EXPECT_TRUE(std::ranges::is_sorted(values)) << name;
    EXPECT_EQ(values.back(), 500) << name;
    EXPECT_LE(values.size(), 8) << name;
  }
}

TEST_F(Utility, AChainTakesItsLegsInTurn) {
  Interpolation1 tween;
  const auto values = Run(tween.LerpWithSpeed(4, 2).LerpWithDuration(-1, 1, 0.5f), 0);
  // From 0 to 4 at speed 2 takes 2 seconds; the second leg adds its duration of 1 and the further
  // 0.5, which makes 3.5.
  EXPECT_NEAR(Time::Now(), 3.5, 0.1);
  EXPECT_EQ(std::ranges::max(values), 4);
  EXPECT_EQ(values.back(), -1);
  EXPECT_EQ(tween.CurrentChainStep(), 2);
}

// Maps the pool's calls to the object's active flag, so a plain FindAll sees the pebbles in use
// and IncludeInactive also counts those lying in the pool.
class Pebble : public Component, public IPooledObject<Pebble> {
 public:
  void Activate() override { object.SetActive(true); }
  void Deactivate() override { object.SetActive(false); }
};

TEST_F(Utility, APoolGrowsOnlyWhenItIsEmpty) {
  ObjectPool<Pebble> pool([this] { return Spawn<Pebble>(); }, [](const auto&) { return 0; }, 1);
  const auto first = pool.GetInstance(), second = pool.GetInstance();
  first->OwnerPool->ReleaseInstance(first);
  EXPECT_THAT(FindAll<Pebble>(), testing::ElementsAre(second));
  EXPECT_EQ(pool.GetInstance(), first);
  EXPECT_EQ(FindAll<Pebble>(Search::IncludeInactive).size(), 2);
}

TEST_F(Utility, ATemplateStaysLoadedUntilItsLastCopyGoes) {
  Content::Current().Put("templates/Crate.json", "{}");
  std::vector<Ref<Object>> crates;
  const auto load = [&](const char* name, bool instantiateAsync) {
    owner->StartRoutine(
        ContentAssetHelper::LoadObject(name, {}, [&](Ref<Object> made) { crates.push_back(made); }, instantiateAsync));
    Step(3);
  };
  load("Crate", true);
  load("Crate", false);
  load("Barrel", false);
  EXPECT_THAT(log.TakeProblems(), testing::ElementsAre("LoadAndInstantiateAsync failed"));
  ASSERT_EQ(crates.size(), 2);

  crates[0]->DestroyNow();
  // Has to be checked between the two removals, because the log keeps its lines and the second
  // removal adds this one.
  EXPECT_THAT(log.infos, testing::Not(testing::Contains("Removed all Crate")));
  crates[1]->DestroyNow();
  EXPECT_THAT(log.infos, testing::Contains("Removed all Crate"));
}

TEST_F(Utility, AnAssetThatIsHeldComesAtOnceAndAMissingOneAsNothing) {
  Content::Current().Put("templates/Crate.json", "{}");
  std::vector<bool> found;
  const auto load = [&](const char* name) {
    // The pointer becomes a bool as it is stored, so a missing asset is recorded as false.
    owner->StartRoutine(
        ContentAssetHelper::LoadAssetAsync<Template>(name, [&](const Template* asset) { found.push_back(asset); }));
  };
  load("Crate");
  load("Barrel");
  EXPECT_THAT(found, testing::IsEmpty());
  Step(2);
  // No step follows before the check, so the third entry can only have been delivered during the
  // call itself.
  load("Crate");
  EXPECT_THAT(found, testing::ElementsAre(true, false, true));
  EXPECT_THAT(log.TakeProblems(), testing::ElementsAre(testing::HasSubstr("Barrel")));
}

}  // namespace
}  // namespace sorvane
