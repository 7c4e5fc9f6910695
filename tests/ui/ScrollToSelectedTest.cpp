/*
 * Fills a scroll view with entries of height 100, selects them through the EventSystem and reads
 * after some frames how far ScrollToSelected has moved the content.
 */
#include "ui/ScrollToSelected.h"

#include "engine/ui/Box.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollView.h"
#include "support/WorldTest.h"

namespace sorvane {
namespace {

using ScrollToSelectedTest = WorldTest;

TEST_F(ScrollToSelectedTest, EasesUntilHalfTheNextEntryShowsAndLeavesAListThatFits) {
  const auto view = Spawn<ScrollView>(&Spawn<Canvas>()->object);
  view->object.Add<ScrollToSelected>();
  view->content = Spawn<Stack>(&view->object)->object;
  const auto box = view->content->Add<Box>();
  box->anchor = Anchor::TopEdge;
  box->fit = Fit::Height;
  const auto addEntry = [&] { Spawn<Box>(view->content.Get())->size = {10, 100}; };
  const auto scrolledAfter = [&](int entry, int frames) {
    EventSystem::Current().Select(view->content->Child(entry));
    Step(frames);
    return view->content->LocalPosition().y;
  };

  addEntry();
  EXPECT_EQ(scrolledAfter(0, 5), 0);
  for (int i = 0; i < 9; ++i) addEntry();
  EXPECT_EQ(scrolledAfter(2, 5), 0);
  EXPECT_THAT(scrolledAfter(5, 2), testing::AllOf(testing::Gt(0), testing::Lt(145)));
  // Ten entries make 1000 and the scroll ends at 640, so 360 is visible. Entry 5 ends at 600, and
  // half an entry more gives 650 - 360 = 290. Going back, entry 1 starts at 100, and 50 less gives
  // 50.
  EXPECT_NEAR(scrolledAfter(5, 60), 290, 1);
  EXPECT_NEAR(scrolledAfter(1, 60), 50, 1);
  EXPECT_NEAR(scrolledAfter(9, 60), 640, 1);
}

}  // namespace
}  // namespace sorvane
