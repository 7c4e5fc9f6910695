#include "dialogs/DialogStarter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game-support/StreetTest.h"

namespace sorvane {
namespace {

using SpeechBubbles = StreetTest;

TEST_F(SpeechBubbles, IsWholeWhileItsSpeakerIsInViewAndLeavesWithThem) {
  const Ref<DialogStarter> speaker = Find<DialogStarter>();
  const Ref<Object> bubble = speaker->goWorldSpaceBubble;
  bubble->SetActive(true);
  bubble->GetInChildren<Text>()->text = "A line that is a good deal wider than its speaker";
  const Ref<Object> tail = bubble->FindChild("Tail");
  PutPlayerAt({40, 1});
  StepSeconds(10);

  int inView = 0;
  for (float dx = -40; dx <= 40; dx += 0.5f) {
    SCOPED_TRACE(dx);
    speaker->SetPosition(player->Position() + Vec2(dx, 0));
    const Rect whole = ScreenRectOf(*bubble), visible = VisibleScreenRectOf(*bubble);
    if (VisibleScreenRectOf(*tail).width == ScreenRectOf(*tail).width) {
      ++inView;
      EXPECT_EQ(visible.width, whole.width);
    }
    if (std::abs(dx) > 30) EXPECT_EQ(visible.width, 0);
  }
  EXPECT_GT(inView, 30);

  bubble->Get<Canvas>()->tethered = false;
  EXPECT_EQ(VisibleScreenRectOf(*bubble).width, ScreenRectOf(*bubble).width) << "a loudspeaker is heard from afar";
}

TEST_F(SpeechBubbles, TheOlderOfTwoThatOverlapMakesWay) {
  const auto say = [this](float x) {
    const auto bubble = Instantiate("Speech Bubble", {.position = Vec2{x, 2}});
    bubble->SetActive(true);
    bubble->GetInChildren<Text>()->text = "A short line";
    Step(2);
    return bubble->Get<Canvas>();
  };
  const auto first = say(3), apart = say(10);
  EXPECT_TRUE(first->IsEnabled());
  const auto near = say(3.5f);
  EXPECT_FALSE(first->IsEnabled());
  EXPECT_TRUE(apart->IsEnabled() && near->IsEnabled());
  near->object.SetActive(false);
  Step();
  EXPECT_TRUE(first->IsEnabled());
}

}  // namespace
}  // namespace sorvane
