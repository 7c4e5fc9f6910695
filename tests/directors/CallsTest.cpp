// Calls that come at a moment of their own ring only once the player has control: not over an open communicator.
#include "characters/Cast.h"
#include "characters/NpcController.h"
#include "dialogs/DialogStarter.h"
#include "game-support/BundleTest.h"
#include "input/InputScopes.h"
#include "scenes/SceneDirectorBase.h"
#include "scenes/SceneEventDispatcher.h"
#include "scenes/SceneHandler.h"
#include "support/TestInput.h"

namespace sorvane {
namespace {

// Checks, once per listed scene, that a call falling due while the communicator is open holds off
// and comes within five seconds of its being put away. Without a delay, the event is sent over the
// open communicator. With one, it is sent first, and the communicator opens when control is back.
struct TimedCall {
  StorySceneId scene;
  const char* event;
  const char* caller;
  /// How long after the event the call is due, if the event first takes the control away itself.
  double secondsLater = 0;
  bool sceneMayEnd = false;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TimedCall.
void PrintTo(const TimedCall& call, std::ostream* out) { *out << call.event; }

class CallsTest : public BundleTest, public testing::WithParamInterface<TimedCall> {
 protected:
  static bool CellIsOpen() { return InputScopes::ActiveScope() == InputScope::Cell; }
  bool Rang() const {
    // Searches the whole stack, so a ring beneath another scope counts too, as does a caller
    // already talking.
    return std::ranges::count(InputScopes::StackContents(), InputScope::RingingCell) > 0 ||
           Cast::Member(GetParam().caller)->GetDialogStarter()->BTalking;
  }
};

TEST_P(CallsTest, ACallWaitsUntilTheCommunicatorIsPutAway) {
  const TimedCall& call = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartNewGameIn(call.scene));
  // Reading on through whatever the scene opens with.
  ASSERT_TRUE(ReadOnUntilThePlayerHasControl(120));
  if (call.sceneMayEnd) SceneDirectorBase::SetBool("bCanEndScene", true);

  double due = 3;
  if (call.secondsLater > 0) {
    DispatchSceneEvent(call.event);
    int frames = 0;
    // The first check can't pass, so control not yet taken away isn't mistaken for control given
    // back.
    ASSERT_TRUE(StepUntil([&] { return ++frames > 1 && PlayerHasControl(); }));
    // What is left of the delay, plus three seconds: with 121 and control back after 60 seconds,
    // 64.
    due = call.secondsLater - static_cast<double>(frames) / kFramesPerSecond + 3;
  }
  TestInput::Press(Key::Tab);
  ASSERT_TRUE(StepUntil(CellIsOpen, 5));
  if (call.secondsLater == 0) DispatchSceneEvent(call.event);

  EXPECT_FALSE(StepUntil([this] { return Rang(); }, due)) << "the call rang over the communicator";
  // Had it closed by itself, the silence above would prove nothing.
  EXPECT_TRUE(CellIsOpen());

  TestInput::Press(Key::Tab);
  EXPECT_TRUE(StepUntil([this] { return Rang(); }, 5)) << "the call never came";
}

// The scene's name becomes the test's suffix, which must be unique, so a scene can be listed only
// once.
INSTANTIATE_TEST_SUITE_P(Scenes, CallsTest,
                         testing::Values(TimedCall{StorySceneId::II1_2, "play-liberators-video", "gary", 121},
                                         TimedCall{StorySceneId::II3, "saito-call-about-gonzalez", "saito", 0, true},
                                         TimedCall{StorySceneId::II4_1, "start-call-with-gary", "gary"},
                                         TimedCall{StorySceneId::II6, "laura-calls", "laura"},
                                         TimedCall{StorySceneId::II7, "start-gary-wrap-up-call", "gary", 0, true}),
                         [](const auto& info) { return std::string(EnumName(info.param.scene)); });

}  // namespace
}  // namespace sorvane
