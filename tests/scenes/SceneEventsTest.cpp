/*
 * Tests scene events from dispatch to end, in a street with a director that records the ids it
 * receives. They cover who may listen, what triggers fire, what becomes of waiting routines when
 * the director unloads, and two events with lasting effects, the music pause and the clues
 * tutorial. Time passes only through the stepping and running calls, so the order of dispatches
 * and steps is part of what is tested.
 */
#include "audio/AudioManager.h"
#include "game-support/StreetTest.h"
#include "scenes/EventWatcher.h"
#include "scenes/SceneEventTrigger.h"
#include "scenes/SceneHandler.h"
#include "ui/UITutorial.h"

namespace sorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using SceneEvents = StreetTest;

TEST_F(SceneEvents, ThoseCutOffByUnloadingLeaveNobodyWaiting) {
  const auto bystander = Spawn<EventWatcher>();
  DispatchSceneEvent("pause-scene-music");
  const auto wait = [&] {
    // The waits are started on the bystander and not on the director, whose unloading is what they
    // have to survive.
    return AwaitableRoutine::Start(bystander, SceneEventDispatcher::WaitForSceneEventIfRunning("pause-scene-music"));
  };
  const auto early = wait();
  Step(5);
  EXPECT_FALSE(early.HasFinished());

  director->Unload();
  // The early wait was under way when its event was cut off; this one begins when nothing is
  // running any more. Both must end.
  const auto late = wait();
  Step(2);
  EXPECT_TRUE(early.HasFinished());
  EXPECT_TRUE(late.HasFinished());
}

TEST_F(SceneEvents, NeitherASecondDispatcherNorAWatcherGetsInTheirWay) {
  EXPECT_FALSE(Spawn<SceneEventDispatcher>());
  EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("Deleting instance")));
  Spawn<EventWatcher>()->Connect();
  DispatchSceneEvent("alarm");
  EXPECT_THAT(director->events, ElementsAre("alarm"));
  EXPECT_THAT(log.infos, testing::Contains(HasSubstr("OnSceneEventRequested: id alarm")));
}

TEST_F(SceneEvents, ATriggerIsUsedUpUnlessItRepeats) {
  for (const auto& [event, repeats] : {std::pair{"alarm", false}, {"nodded", true}}) {
    // Both triggers stand at x = 6, so the run to 9 and back to 4 crosses them twice: "alarm"
    // comes once, "nodded" both times.
    const auto trigger = Instantiate("Test Trigger", {.position = Vec2{6, 1}})->Get<SceneEventTrigger>();
    trigger->strSceneEventID = event;
    trigger->bFireMultipleTimes = repeats;
  }
  ASSERT_TRUE(RunTo(9));
  ASSERT_TRUE(RunTo(4));
  EXPECT_THAT(director->events, testing::UnorderedElementsAre("alarm", "nodded", "nodded"));
}

TEST_F(SceneEvents, OverlappingPausesOfTheMusicEndAtItsFirstVolume) {
  const auto audio = Find<AudioManager>();
  audio->Play(Channel::Music1, audio->Mx().ac_mx_afterthestorm_loop, 0.6f);
  DispatchSceneEvent("pause-scene-music");
  StepSeconds(5);
  // The second request comes while the volume is already down. Were it to start a pause of its
  // own, it could take that volume for the one to return to.
  DispatchSceneEvent("pause-scene-music");
  EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("already is a running scene event")));
  StepSeconds(13);
  // 18 seconds after the first dispatch the music is still silent; at 22 it must be back at 0.6.
  EXPECT_EQ(audio->GetChannel(Channel::Music1)->NominalVolume(), 0);
  StepSeconds(4);
  EXPECT_FLOAT_EQ(audio->GetChannel(Channel::Music1)->NominalVolume(), 0.6f);
}

TEST_F(SceneEvents, AnUnknownIdIsLoggedAndLeavesNothingToWaitFor) {
  EXPECT_TRUE(DispatchSceneEvent("no-such-step").HasFinished());
  EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("No scene event registered for id 'no-such-step'")));
  director->Unload();
  // The id is one that the director takes in other tests, so here only its absence explains the
  // message.
  EXPECT_TRUE(DispatchSceneEvent("alarm").HasFinished());
  EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("noone is listening")));
}

TEST_F(SceneEvents, TheCluesTutorialWaitsForTheCommunicatorAndComesOnce) {
  const auto tutorial = Find<UITutorial>(Search::IncludeInactive);
  for (const bool first : {true, false}) {
    DispatchSceneEvent("tutorial-ui-cell-clues");
    Step(2);
    // The request alone must not take control from the player; the tutorial may show only after
    // "opened-cell".
    EXPECT_TRUE(IsFree());
    DispatchSceneEvent("opened-cell");
    Step(2);
    // The second round repeats the same events and expects no clues, which is why the tutorial is
    // hidden at the end of the first.
    EXPECT_EQ(tutorial->clues->IsActive(), first);
    tutorial->HideUITutorial();
  }
}

}  // namespace
}  // namespace sorvane
