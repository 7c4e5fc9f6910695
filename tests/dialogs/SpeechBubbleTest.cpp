/*
 * Places bubbles in a street scene, steps the frames, and checks where they are drawn and which of
 * them give way. A bubble that gives way keeps its object active and is merely not shown, so the
 * tests tell waiting from gone by IsShown or by the canvas being enabled. Positions are compared
 * as screen rectangles, and where two bubbles might be drawn over each other, as pixels of the
 * rendered picture. Several tests first measure a bubble alone and use that as the yardstick for
 * the crowded case.
 */
#include "dialogs/DialogStarter.h"
#include "dialogs/SpeechBubble.h"
#include "dialogs/SubtitleReader.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game-support/PromptsDrawn.h"
#include "game-support/StreetTest.h"
#include "game-support/WorldPictures.h"
#include "investigation/ObjectiveManager.h"

namespace sorvane {
namespace {

// Say does not step, so that two bubbles can be made within one frame; a caller steps before it
// measures them. Whole joins the visible rectangles of body and tail, because the tail hangs
// outside that of the body, and is meant for a bubble that is shown.
class SpeechBubbles : public StreetTest {
 protected:
  /// A bystander's bubble, by itself, so far from the player.
  Ref<SpeechBubble> Say(Vec2 at, const char* line) {
    const auto bubble = Instantiate("Speech Bubble", {.position = player->Position() + at});
    bubble->SetActive(true);
    bubble->GetInChildren<Text>()->text = line;
    return bubble->Get<SpeechBubble>();
  }

  /// What it draws, its tail included.
  static Rect Whole(const SpeechBubble& bubble) {
    const Rect body = VisibleScreenRectOf(bubble.object), tail = VisibleScreenRectOf(*bubble.object.FindChild("Tail"));
    return Rect::FromCorners(glm::min(body.Min(), tail.Min()), glm::max(body.Max(), tail.Max()));
  }
};

TEST_F(SpeechBubbles, IsWholeWhileItsSpeakerIsInViewAndLeavesWithThem) {
  const Ref<DialogStarter> speaker = Find<DialogStarter>();
  const Ref<Object> bubble = speaker->goWorldSpaceBubble;
  bubble->SetActive(true);
  bubble->GetInChildren<Text>()->text = "A line that is a good deal wider than its speaker";
  const Ref<Object> tail = bubble->FindChild("Tail");
  PutPlayerAt({40, 1});

  // The size of the screen is shared state, so it is put back after the sweeps.
  const Vec2i before = Screen::Size();
  // Beside the picture, on a screen that is wider than a whole multiple of it, nothing may be drawn.
  for (const Vec2i& screen : {Vec2i{1280, 720}, {1920, 1080}, {2400, 1080}}) {
    Screen::SetSize(screen);
    StepSeconds(10);
    // Across the picture at the player's height, and then up and down through the middle of that.
    Vec2 home = player->Position();
    // The first pass finds the middle of the stretch in view, and the second goes up and down
    // through it. In view from -20 to 12, say, home.x moves by -4; on the second pass way.x is 0
    // and home stays.
    for (const Vec2& way : {Vec2{1, 0}, Vec2{0, 1}}) {
      std::vector<float> inView;
      for (float d = -40; d <= 40; d += 0.5f) {
        SCOPED_TRACE(fmt::format("{}x{}, {} along ({}, {})", screen.x, screen.y, d, way.x, way.y));
        speaker->SetPosition(home + way * d);
        const Rect whole = ScreenRectOf(*bubble), visible = VisibleScreenRectOf(*bubble);
        // Either nothing of the bubble is visible or its whole rectangle is.
        EXPECT_TRUE(visible.width == 0 || visible == whole) << "never cut off";
        // A tail that is not cut off stands for a speaker in view, and then the bubble has to be
        // there in full.
        if (VisibleScreenRectOf(*tail) == ScreenRectOf(*tail)) {
          inView.push_back(d);
          EXPECT_EQ(visible, whole);
        }
        // Without this, a bubble held at the edge of the screen after its speaker had left would
        // pass, being whole.
        if (std::abs(d) > 30) EXPECT_EQ(visible.width, 0);
      }
      // Half a unit lies between samples, so more than 30 of them span at least 15 units across,
      // and more than 10 at least 5 units up. It also keeps front and back from being called on an
      // empty list.
      ASSERT_GT(inView.size(), way.x != 0 ? 30 : 10);
      home.x += (inView.front() + inView.back()) / 2 * way.x;
    }
  }
  Screen::SetSize(before);

  // Untethered, the bubble has to stay in full at 40 units, a distance at which the sweep above
  // required it to be gone.
  bubble->Get<Canvas>()->tethered = false;
  speaker->SetPosition(player->Position() + Vec2(40, 0));
  EXPECT_EQ(VisibleScreenRectOf(*bubble).width, ScreenRectOf(*bubble).width) << "a loudspeaker is heard from afar";
}

TEST_F(SpeechBubbles, TheOlderOfTwoThatOverlapMakesWay) {
  // The two steps after each bubble give those made by separate calls different ages, which
  // decides who makes way.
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
  // Once the newer bubble is put away, the older one comes back by itself a frame later.
  near->object.SetActive(false);
  Step();
  EXPECT_TRUE(first->IsEnabled());

  const auto atTheEdge = say(16.5f), farOutside = say(40);
  EXPECT_EQ(VisibleScreenRectOf(farOutside->object).width, 0);
  // The rectangle of the far bubble meets the other one although nothing of it is visible, so a
  // test for overlap alone would wrongly hide the one at the edge.
  ASSERT_TRUE(ScreenRectOf(farOutside->object).Overlaps(ScreenRectOf(atTheEdge->object)));
  EXPECT_TRUE(atTheEdge->IsEnabled()) << "one that is not shown hides nothing";

  // Nor does it hide one that is not kept on the screen and is partly seen across the screen's corner.
  const auto acrossTheCorner = say(3);
  acrossTheCorner->keepOnScreen = false;
  const Vec2 from = acrossTheCorner->Position();
  const Rect here = ScreenRectOf(acrossTheCorner->object);
  // Moving one unit along both axes shows how many pixels a unit takes. The bubble is then moved
  // so that its centre lands on the screen's origin: with the centre at (300, 200) and 20 pixels
  // to a unit, that is 15 units left and 10 down.
  acrossTheCorner->SetPosition(from + Vec2(1, 1));
  const Vec2 pixelsToAUnit = ScreenRectOf(acrossTheCorner->object).Min() - here.Min();
  acrossTheCorner->SetPosition(from - here.Centre() / pixelsToAUnit);
  Step();
  const Rect seen = VisibleScreenRectOf(acrossTheCorner->object);
  // The case counts only if a part of the bubble, and not all of it, is on the screen.
  ASSERT_TRUE(seen.width > 0 && seen.height > 0 && seen != ScreenRectOf(acrossTheCorner->object));
  ASSERT_TRUE(acrossTheCorner->IsEnabled());
  const auto alsoFarOutside = say(-40);
  EXPECT_EQ(VisibleScreenRectOf(alsoFarOutside->object).width, 0);
  EXPECT_TRUE(acrossTheCorner->IsEnabled()) << "one that is not shown hides nothing at the corner either";
}

TEST_F(SpeechBubbles, GivesWayToOneShownInTheSameFrameToTheNarrationAndToTheNotices) {
  const auto bubble = [](Vec2 at) {
    const auto made = Instantiate("Speech Bubble", {.position = at});
    made->SetActive(true);
    made->GetInChildren<Text>()->text = "A remark that runs over two lines of the bubble";
    return made->Get<SpeechBubble>();
  };
  // Both are made before a step, so neither is older by a frame. Which of them is shown is left
  // open, as long as it is exactly one.
  const auto first = bubble({3, 2}), second = bubble({3.25f, 2});
  Step(2);
  EXPECT_NE(first->IsShown(), second->IsShown()) << "one of two shown in one frame";
  // Putting the second away leaves the first as the one to be shown, whichever had been waiting.
  second->object.SetActive(false);
  Step();
  ASSERT_TRUE(first->IsShown());

  const auto subtitles = Find<SubtitleReader>();
  subtitles->ShowCustomSubtitles("The narration", 1);
  Step();
  EXPECT_FALSE(first->IsShown()) << "during the narration";
  ASSERT_TRUE(StepUntil([&] { return !subtitles->IsShowing(); }, 10));
  Step();
  EXPECT_TRUE(first->IsShown()) << "after it";
  // The first bubble must not take part in the sweep that follows, where it could hide a remark in
  // place of the notice.
  first->object.SetActive(false);

  // Over the whole picture, no bubble is seen over a notice.
  Find<ObjectiveManager>()->SetLocalizedObjective("fixture.title");
  Step(30);
  const auto banner = FindObject("Objective Banner");
  ASSERT_TRUE(banner && VisibleScreenRectOf(*banner).width > 0);
  int metTheBanner = 0;
  for (float x = -12; x <= 12; x += 1.5f) {
    for (float y = 1; y <= 9; y += 1) {
      const auto remark = bubble(player->Position() + Vec2{x, y});
      Step();
      // The overlap is taken from the bubble's own rectangle, whether it is shown or not, so that
      // one which has given way is counted as well.
      const bool overlaps = ScreenRectOf(remark->object).Overlaps(VisibleScreenRectOf(*banner));
      metTheBanner += overlaps;
      EXPECT_FALSE(overlaps && remark->IsShown()) << x << ", " << y;
      // Each remark is put away before the next is made, so that the notice is what it has to give
      // way to.
      remark->object.SetActive(false);
    }
  }
  EXPECT_GT(metTheBanner, 0) << "the sweep reaches the notice's corner";
}

TEST_F(SpeechBubbles, OneWhosePlaceANoticeTakesWaitsOverItsSpeakerInsteadOfStandingAsideFarFromThem) {
  const auto bubble = [&](Vec2 at) {
    const auto made = Instantiate("Speech Bubble", {.position = player->Position() + at});
    made->SetActive(true);
    made->GetInChildren<Text>()->text = "A remark that runs over two lines of the bubble";
    Step(2);
    return made->Get<SpeechBubble>();
  };
  // Where each stands over its speaker while nothing else is on the screen.
  std::vector<std::pair<Vec2, Rect>> places;
  for (float x = -12; x <= 12; x += 1.5f) {
    for (float y = 1; y <= 9; y += 1) {
      const auto remark = bubble({x, y});
      // These rectangles, taken before the notice comes up, are the places that the rest of the
      // test holds the bubbles to.
      if (remark->IsShown()) places.emplace_back(Vec2{x, y}, VisibleScreenRectOf(remark->object));
      remark->object.SetActive(false);
    }
  }

  Find<ObjectiveManager>()->SetLocalizedObjective("fixture.title");
  Step(30);
  const auto banner = FindObject("Objective Banner");
  ASSERT_TRUE(banner && VisibleScreenRectOf(*banner).width > 0);
  int taken = 0;
  Ref<SpeechBubble> waiting;
  Rect waitingsPlace;
  std::optional<std::pair<Vec2, Rect>> underTheNotice;
  for (const auto& [at, place] : places) {
    // Places that the notice does not touch prove nothing here and are passed over.
    if (!place.Overlaps(VisibleScreenRectOf(*banner))) continue;
    ++taken;
    if (!underTheNotice) underTheNotice.emplace(at, place);
    SCOPED_TRACE(fmt::format("{}, {} from the player", at.x, at.y));
    const auto remark = bubble(at);
    const Rect drawn = VisibleScreenRectOf(remark->object);
    // Waiting unseen is fine, and so is standing exactly in place; being shown anywhere else is
    // not.
    EXPECT_TRUE(!remark->IsShown() || drawn == place)
        << "shown " << drawn.y - place.y << " pixels above its place, at " << drawn.y << " instead of " << place.y;
    // The previous bubble goes only now, so that after the loop the last one is still up, together
    // with its place, for the long wait below.
    if (waiting) waiting->object.SetActive(false);
    waiting = remark;
    waitingsPlace = place;
  }
  ASSERT_GT(taken, 0) << "the sweep reaches the notice";
  // It waits for as long as the notice is up, and once that has gone it is seen where it belongs.
  const auto waitsInPlace = [&](const Ref<SpeechBubble>& remark, const Rect& place) {
    int frames = 0;
    // The limit of 20 seconds turns a notice that stays up into a failure below instead of a loop
    // without end.
    for (; banner->IsActive() && frames < 20 * kFramesPerSecond; ++frames, Step()) {
      const Rect drawn = VisibleScreenRectOf(remark->object);
      if (remark->IsShown() && drawn != place) {
        ADD_FAILURE() << "shown " << drawn.y - place.y << " pixels above its place " << frames
                      << " frames into the wait, the notice still up";
        // One report is enough; going on could add the same failure for every remaining frame.
        return;
      }
    }
    EXPECT_FALSE(banner->IsActive());
  };
  waitsInPlace(waiting, waitingsPlace);
  Step(2);
  EXPECT_TRUE(waiting->IsShown());
  EXPECT_EQ(VisibleScreenRectOf(waiting->object), waitingsPlace);

  waiting->object.SetActive(false);

  // A notice that comes where a bubble stands, while it is up, has it wait too.
  const auto remark = bubble(underTheNotice->first);
  ASSERT_TRUE(remark->IsShown());
  // The same banner object comes up again for another objective, this time with the bubble already
  // standing in its way.
  Find<ObjectiveManager>()->SetLocalizedObjective("objective.walk-home");
  Step();
  ASSERT_TRUE(banner->IsActive());
  waitsInPlace(remark, underTheNotice->second);
  Step(2);
  EXPECT_TRUE(remark->IsShown()) << "once the notice has gone";
}

TEST_F(SpeechBubbles, TwoBystandersSpeakingAtOnceSideBySideAreDrawnApartBothWholeAndNearThem) {
  constexpr const char* kLower = "A remark that runs over two lines of the bubble";
  constexpr const char* kUpper = "And another";
  // Where each stands alone; the one a step up the other's stairs stands with its bubble just over the other's, so
  // that its tail, which hangs below, reaches down onto it.
  const Vec2 lowerAt{-4, 2};
  auto probe = Say(lowerAt, kLower);
  Step(2);
  const Rect lowerAlone = Whole(*probe), lowerBody = VisibleScreenRectOf(probe->object);
  // Projecting two points a unit apart gives the pixels in a unit of height. A body 60 pixels high
  // at 20 pixels to a unit puts the second speaker (60 + 2) / 20 = 3.1 units higher, which leaves
  // 2 pixels between the bodies.
  const float perUnit = (*WorldOnScreen::Now())(Vec2(0, 1)).y - (*WorldOnScreen::Now())(Vec2(0, 0)).y;
  const Vec2 upperAt = lowerAt + Vec2(3, (lowerBody.height + 2) / perUnit);
  probe->object.SetActive(false);
  probe = Say(upperAt, kUpper);
  Step(2);
  const Rect upperAlone = Whole(*probe);
  ASSERT_TRUE(VisibleScreenRectOf(*probe->object.FindChild("Tail")).Overlaps(lowerBody) &&
              !VisibleScreenRectOf(probe->object).Overlaps(lowerBody))
      << "the fixture has the tail alone reach the other bubble";
  probe->object.SetActive(false);

  // Both speak before the next step, so the two are placed in the same frame.
  const auto lower = Say(lowerAt, kLower), upper = Say(upperAt, kUpper);
  Step(3);
  ASSERT_TRUE(lower->IsShown() && upper->IsShown()) << "neither covers the other, so neither waits";
  const Texture both = host.Picture();
  for (const auto& [one, other, alone] : {std::tuple(lower, upper, lowerAlone), std::tuple(upper, lower, upperAlone)}) {
    const Rect drawn = Whole(*one);
    SCOPED_TRACE(one->object.GetInChildren<Text>()->text);
    // No frame is stepped between the pictures, so the missing bubble is what can make them
    // differ. A differing pixel inside this bubble's rectangle is one where the other was drawn
    // too.
    other->object.SetActive(false);
    const Texture without = host.Picture();
    other->object.SetActive(true);
    EXPECT_EQ(Differing(PixelsOnScreen(both, drawn), PixelsOnScreen(without, drawn)), 0)
        << "pixels of the bubble that the other is drawn over";
    // It may shift by up to its own height: one 60 pixels high that moves by (30, 40) has gone 50
    // and passes.
    EXPECT_LE(glm::length(drawn.Min() - alone.Min()), alone.height) << "it stands near its speaker";
  }
}

// Less than a pixel of the world picture apart, two bubbles are drawn as one: the tip of a tail rests on the edge of
// the bubble below it, or two bubbles side by side share an edge.
TEST_F(SpeechBubbles, TwoBystandersWhoseBubblesWouldAlmostTouchAreDrawnAPixelApart) {
  const auto alone = [&](Vec2 at, const char* line) {
    const auto probe = Say(at, line);
    Step(2);
    const Rect drawn = Whole(*probe);
    probe->object.SetActive(false);
    return drawn;
  };
  // The side of a world picture pixel in screen pixels: at a canvas scale of 3 it is 6, and the
  // gap set up below is 3.
  const float pixel = 2 * CanvasScale();
  const Vec2 perUnit = (*WorldOnScreen::Now())(Vec2(1, 1)) - (*WorldOnScreen::Now())(Vec2(0, 0));
  constexpr const char* kFirst = "A remark that runs over two lines of the bubble";
  constexpr const char* kSecond = "And another";
  const Vec2 firstAt{-4, 2};
  // The second line is measured at the first one's place too, since its bubble has another size;
  // the offsets below start from its edges there.
  const Rect first = alone(firstAt, kFirst), secondThere = alone(firstAt, kSecond);
  // Half a pixel of the world picture apart.
  const float within = pixel / 2;
  // Each offset moves the second bubble's near edge to half a pixel beyond the first's far edge.
  // With the first's top at 200, the second's bottom at 140 and a gap of 3, it rises 63 pixels, or
  // 3 units at 21 pixels to a unit.
  for (const auto& [how, secondAt] : {
           // A step up, so that the tail of the second, which hangs below it, ends just above the first.
           std::pair("stacked", firstAt + Vec2(3, (first.Max().y + within - secondThere.Min().y) / perUnit.y)),
           std::pair("side by side", firstAt + Vec2((first.Max().x + within - secondThere.Min().x) / perUnit.x, 0)),
       }) {
    SCOPED_TRACE(how);
    const Rect second = alone(secondAt, kSecond);
    ASSERT_FALSE(second.Overlaps(first)) << "the fixture has them not meet where each stands alone";
    // An axis on which the two overlap gives a negative number, so the larger one is the gap:
    // (-50, 3) means 3 pixels apart, one above the other.
    const Vec2 between = glm::max(first.Min() - second.Max(), second.Min() - first.Max());
    ASSERT_LT(std::max(between.x, between.y), pixel) << "but come within a pixel of the world picture of each other";

    const auto one = Say(firstAt, kFirst), other = Say(secondAt, kSecond);
    Step(3);
    ASSERT_TRUE(one->IsShown() && other->IsShown());
    const Texture both = host.Picture();
    for (const auto& [shown, hidden] : {std::pair(one, other), std::pair(other, one)}) {
      SCOPED_TRACE(shown->object.GetInChildren<Text>()->text);
      const Rect drawn = Whole(*shown);
      // The rectangle is grown by a world pixel on every side, so that the other bubble fails the
      // check by coming that near, even without touching.
      const Rect round = Rect::FromCorners(drawn.Min() - Vec2(pixel), drawn.Max() + Vec2(pixel));
      hidden->object.SetActive(false);
      const Texture without = host.Picture();
      hidden->object.SetActive(true);
      EXPECT_EQ(Differing(PixelsOnScreen(both, round), PixelsOnScreen(without, round)), 0)
          << "pixels of the other bubble within a pixel of the world picture round this one";
    }
    // Both are put away so that the next arrangement is measured without them.
    one->object.SetActive(false);
    other->object.SetActive(false);
  }
}

}  // namespace
}  // namespace sorvane
