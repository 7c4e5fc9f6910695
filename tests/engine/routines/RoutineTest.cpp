#include "support/WorldTest.h"

namespace engine {
namespace {

class Runner : public Component {
 public:
  Routine CountFrames(std::shared_ptr<int> count) {
    for (;; ++*count) co_await NextFrame();
  }
};

/// Counts 1 after the deed and 2 a frame later.
Routine DoThenWait(std::function<void()> deed, std::shared_ptr<int> count) {
  co_await NextFrame();
  deed();
  ++*count;
  co_await NextFrame();
  ++*count;
}

/// Does the deed as it is started, before its first wait.
Routine DoAtOnce(std::function<void()> deed) {
  deed();
  co_await NextFrame();
}

/// Does the deed and ends, as it is started.
Routine Do(std::function<void()> deed) {
  deed();
  co_return;
}

/// Does the deed as it is started, and runs until it is stopped.
Routine DoAndRunOn(std::function<void()> deed) {
  deed();
  for (;;) co_await NextFrame();
}

Routine Nest(Routine inner, std::shared_ptr<int> count) {
  co_await inner;
  *count += 10;
}

template <class W>
Routine WaitFor(W wait) {
  co_await wait;
}

class Routines : public WorldTest {
 protected:
  int FramesUntilOver(RoutineHandle handle) {
    int frames = 0;
    for (; frames < 100 && !handle.IsOver(); ++frames) Step();
    return frames;
  }

  Ref<Runner> runner = Spawn<Runner>();
  std::shared_ptr<int> count = std::make_shared<int>(0);
};

TEST_F(Routines, OneThatEndsItselfOrItsOwnerRunsOnToItsNextWaitAndIsThenFreed) {
  RoutineHandle handle;
  const std::pair<const char*, std::function<void()>> cases[]{
      {"stop", [&] { handle.Stop(); }},
      {"stop all", [&] { runner->StopAllRoutines(); }},
      {"deactivate", [&] { runner->object.SetActive(false); }},
      {"off and on",
       [&] {
         runner->object.SetActive(false);
         runner->object.SetActive(true);
       }},
      {"destroy", [&] { runner->object.Destroy(); }},
      {"destroy now", [&] { runner->object.DestroyNow(); }},
      {"destroy the component", [&] { runner->DestroyComponentNow(); }},
  };
  for (const auto& [name, deed] : cases) {
    runner = Spawn<Runner>();
    count = std::make_shared<int>(0);
    handle = runner->StartRoutine(Nest(DoThenWait(deed, count), count));
    Step(4);
    EXPECT_EQ(*count, 1) << name;
    EXPECT_FALSE(handle.IsRunning()) << name;
    EXPECT_EQ(count.use_count(), 1) << name;
  }
}

TEST_F(Routines, OneRunsOnWhileItsOwnerIsMerelyDisabledAndNestingCostsNoFrame) {
  runner->StartRoutine(Nest(DoThenWait([&] { runner->SetEnabled(false); }, count), count));
  Step(2);
  EXPECT_EQ(*count, 12);
}

TEST_F(Routines, OneEndsWithTheComponentWhoseCodeItRuns) {
  const auto other = Spawn<Runner>();
  const RoutineHandle handle = runner->StartRoutine(other->CountFrames(count));
  Step(3);
  other->object.DestroyNow();
  Step(3);
  EXPECT_EQ(*count, 3);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, AFailureEndsTheWholeChainAndReleasesItsWaiters) {
  const auto failing = runner->StartRoutine(Nest(DoThenWait([] { throw std::runtime_error("oops"); }, count), count));
  EXPECT_LE(FramesUntilOver(runner->StartRoutine(WaitFor(failing))), 2);
  EXPECT_EQ(*count, 0);
  EXPECT_THAT(log.TakeProblems(), testing::ElementsAre(testing::HasSubstr("oops")));
}

TEST_F(Routines, OneKnowsWhetherItStemsFromAnotherThroughThoseThatStartedIt) {
  EXPECT_FALSE(RoutineHandle::Running());
  // Each is started by the one whose step runs: also while that one is itself being started, or in a nested step.
  RoutineHandle outer, inner, later, afterwards, nested;
  const auto other = Spawn<Runner>();
  outer = runner->StartRoutine(DoThenWait(
      [&] {
        inner = other->StartRoutine(DoAtOnce([&] { later = runner->StartRoutine(other->CountFrames(count)); }));
        afterwards = RoutineHandle::Running();
      },
      count));
  Step(3);
  const RoutineHandle apart = other->StartRoutine(
      Nest(DoThenWait([&] { nested = runner->StartRoutine(WaitFor(RoutineHandle::Running())); }, count), count));
  Step(3);

  for (const RoutineHandle& each : {outer, inner, later}) EXPECT_TRUE(each.StemsFrom(outer));
  EXPECT_TRUE(later.StemsFrom(inner));
  EXPECT_FALSE(inner.StemsFrom(later));
  EXPECT_FALSE(outer.StemsFrom(inner));
  EXPECT_TRUE(afterwards.StemsFrom(outer) && outer.StemsFrom(afterwards));
  EXPECT_TRUE(nested.StemsFrom(apart));
  EXPECT_FALSE(nested.StemsFrom(outer));
  EXPECT_FALSE(later.StemsFrom(RoutineHandle()));
  EXPECT_FALSE(RoutineHandle::Running());
}

TEST_F(Routines, OneStemsFromAnotherForAsLongAsItRunsThoughThoseBetweenThemHaveEnded) {
  // The step starts a helper, which ends as it is started; the helper's worker starts the last one a frame later and
  // ends. Nobody keeps the handles of the two between.
  RoutineHandle last;
  const auto other = Spawn<Runner>();
  const RoutineHandle step = runner->StartRoutine(DoAndRunOn([&] {
    other->StartRoutine(Do([&] {
      other->StartRoutine(DoThenWait([&] { last = runner->StartRoutine(other->CountFrames(count)); }, count));
    }));
  }));
  for (int frame = 1; frame <= 5; ++frame) {
    Step();
    EXPECT_TRUE(last.StemsFrom(step)) << "frame " << frame;
  }
  ASSERT_EQ(*count, 2 + 4) << "the worker has ended, and the last one runs";

  // The step's own end does not cut the line either, while its handle names it.
  step.Stop();
  Step(2);
  EXPECT_FALSE(step.IsRunning());
  EXPECT_TRUE(last.StemsFrom(step));
  EXPECT_FALSE(step.StemsFrom(last));

  // The line holds nothing of the routines that it names.
  other->object.DestroyNow();
  Step(2);
  EXPECT_FALSE(last.IsRunning());
  EXPECT_EQ(count.use_count(), 1) << "a frame lives on";
}

TEST_F(Routines, OnlyWaitsInGameTimeStandStillInAPause) {
  EXPECT_EQ(FramesUntilOver(runner->StartRoutine(WaitFor(Seconds(0.5)))), 30);
  EXPECT_EQ(FramesUntilOver(runner->StartRoutine(WaitFor(Seconds(0)))), 1);
  EXPECT_EQ(FramesUntilOver(runner->StartRoutine(WaitFor(RoutineHandle()))), 1);
  Time::SetScale(0);
  EXPECT_EQ(FramesUntilOver(runner->StartRoutine(WaitFor(Seconds(0.5)))), 100);
  EXPECT_EQ(FramesUntilOver(runner->StartRoutine(WaitFor(RealSeconds(0.5)))), 30);
  EXPECT_EQ(FramesUntilOver(runner->StartRoutine(WaitFor(NextFrame()))), 1);
}

}  // namespace
}  // namespace engine
