#include "dialogs/DialogStarter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game-support/StreetTest.h"

namespace sorvane {
namespace {

using SpeechBubble = StreetTest;

TEST_F(SpeechBubble, IsWholeWhileItsSpeakerIsInViewAndLeavesWithThem) {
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

}  // namespace
}  // namespace sorvane
