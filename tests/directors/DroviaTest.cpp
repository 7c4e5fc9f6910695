// How the prologue ends when Dora does not reach the shelter in time.
#include "cameras/CameraManager.h"
#include "cameras/Fading.h"
#include "characters/Cast.h"
#include "characters/PlayerController.h"
#include "dialogs/DialogStarter.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture.h"
#include "engine/host/HeadlessHost.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Shapes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/KeepOffWords.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game-support/BundleTest.h"
#include "game-support/PromptsDrawn.h"
#include "game-support/WorldPictures.h"
#include "investigation/ObjectiveArrow.h"
#include "localization/LocalizedUiText.h"
#include "persistence/GameState.h"
#include "scenes/SceneEventDispatcher.h"
#include "scenes/SceneHandler.h"
#include "ui/PromptIcon.h"
#include "ui/ScreenSpaceTutorial.h"
#include "ui/WSPrompt.h"
#include "world/Elevator.h"
#include "world/Prop.h"
#include "world/SameLevelDoor.h"

namespace sorvane {
namespace {

class DroviaTest : public BundleTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartNewGameAndTakeControlIn(StorySceneId::I0_2)); }

  HeadlessHost host{{640, 360}};
};

// Talked to again before she has examined the poster, the teacher goes through the method once more only if Dora asks
// for it: a press meant for something else does not bring the lesson's pages back.
TEST_F(DroviaTest, TheTeacherRepeatsTheMethodOnlyWhenAskedTo) {
  const auto teacher = Cast::Teacher();
  const auto pages = Find<ScreenSpaceTutorial>(Search::IncludeInactive);
  Find<PlayerController>()->SetPosition(teacher->Position() - Vec2(1.25f, 0));
  StepSeconds(1);
  for (const bool asks : {false, true}) {
    SCOPED_TRACE(asks ? "asking for it" : "going to look");
    teacher->SetNextDialog(Dialog::I_0_Teacher_2);
    const auto talk = teacher->GetDialogStarter();
    TestInput::Press(Key::E);
    bool choosing = false, started = false, pagesShown = false;
    ASSERT_TRUE(StepUntil(
        [&] {
          pagesShown |= pages->IsShowing();
          if (talk->Awaits() == DialogStarter::Awaiting::Choice) {
            // The second answer is a press of S away; a press given before the answers are up counts for nothing.
            StepSeconds(0.5f);
            if (!std::exchange(choosing, true) && asks) TestInput::Press(Key::S);
            StepSeconds(0.3f);
            TestInput::Press(Key::E);
          } else {
            TestInput::Press(Key::Space);
          }
          started |= !PlayerHasControl();
          return started && PlayerHasControl();
        },
        30));
    EXPECT_TRUE(choosing) << "Dora was asked";
    EXPECT_EQ(pagesShown, asks) << "the pages of the method";
  }
}

// The lesson's cards come over the cell's Home page when it is next opened. From the moment the last is held away, each
// press of S goes on to the next open tab, round from the last to Home, and E goes into the tab it has come to.
TEST_F(DroviaTest, TheCellsKeysWorkAsSoonAsItsLastCardIsClosed) {
  const auto selected = [] {
    const auto now = EventSystem::Current().Selected();
    return now ? now->Name() : std::string("nothing");
  };
  DispatchSceneEvent("third-dialog-with-teacher-over");
  // The pages about the bench show at once.
  ASSERT_TRUE(ReadOnUntilThePlayerHasControl(20));
  TestInput::Press(Key::Tab);
  for (const char* card : {"news", "cases"}) {
    ASSERT_TRUE(StepUntil([] { return InputScopes::ActiveScope() == InputScope::Tutorial; }, 5)) << card;
    StepSeconds(0.5f);
    TestInput::Hold(Key::E);
    ASSERT_TRUE(StepUntil([] { return InputScopes::ActiveScope() != InputScope::Tutorial; }, 3)) << card;
    Step(3);
    TestInput::Release(Key::E);
    if (std::string_view(card) == "news") Step(3);
  }
  ASSERT_EQ(selected(), "Home");
  std::vector<std::string> visited;
  for (int press = 0; press < 5; ++press) {
    TestInput::Press(Key::S);
    Step(6);
    visited.push_back(selected());
  }
  EXPECT_THAT(visited, testing::ElementsAre("News", "Logs", "Cases", "Home", "News"));
  TestInput::Press(Key::E);
  StepSeconds(0.5f);
  EXPECT_EQ(selected(), "the-rise-of-tyllanium") << "E on News";
}

// The last explosion whites the corridor out; then the picture goes dark by degrees, and the next scene is asked for
// only once it is black.
TEST_F(DroviaTest, TheCountdownsEndFadesToBlackBeforeTheNextScene) {
  ASSERT_FALSE(GameState::Current()->escapedInProlog);
  DispatchSceneEvent("final-explosion");
  int fadingFrames = 0;
  float opacityAtTheSwitch = 0;
  ASSERT_TRUE(StepUntil(
      [&] {
        const float opacity = Fading::Instance()->BlackScreenOpacity();
        if (opacity > 0.05f && opacity < 0.95f) ++fadingFrames;
        opacityAtTheSwitch = opacity;
        return SceneHandler::Instance()->IsSwitching();
      },
      20 * kFramesPerSecond));
  EXPECT_GE(fadingFrames, kFramesPerSecond) << "frames in which the picture was neither clear nor black";
  EXPECT_GE(opacityAtTheSwitch, 0.99f);
}

// Once the blast has whited the corridor out, nothing shows on the white: neither the arrows that point the way, which
// no light reaches, nor the interface.
TEST_F(DroviaTest, TheWhiteOfTheLastExplosionCoversTheMarkersAndTheInterface) {
  for (const auto& arrow : FindAll<ObjectiveArrow>()) arrow->ShowArrow();
  DispatchSceneEvent("final-explosion");
  std::optional<Texture> whitest;
  ASSERT_TRUE(StepUntil(
      [&] {
        if (Fading::Instance()->BlackScreenOpacity() > 0) return true;
        whitest = host.Picture();
        return false;
      },
      20 * kFramesPerSecond));
  ASSERT_TRUE(whitest);
  int coloured = 0;
  for (int y = 0; y < whitest->Size().y; ++y) {
    for (int x = 0; x < whitest->Size().x; ++x) {
      const Pixel pixel = whitest->At(x, y);
      coloured += std::min({pixel.r, pixel.g, pixel.b}) < 250;
    }
  }
  EXPECT_EQ(coloured, 0) << "pixels that are not white, in the last frame before the picture goes dark";
}

// A waymark shows the player a way to take: whatever takes the control away takes the mark with it, and the control's
// return brings it back. Losing Dora at the last explosion is one such loss, where the mark stood beside her body.
TEST_F(DroviaTest, AWaymarkGoesFromThePictureWhenThePlayerLosesControl) {
  const auto player = Find<PlayerController>();
  const auto arrows = FindAll<ObjectiveArrow>();
  ASSERT_FALSE(arrows.empty());
  ObjectiveArrow& arrow = *arrows.front();
  arrow.object.SetPosition(player->Position() + Vec2(1, 1));
  arrow.ShowArrow();
  StepSeconds(1);
  // Whether the picture changes where nothing else does when the arrow is taken far away.
  const auto drawn = [&] {
    const Texture with = host.Picture();
    const Vec2 place = arrow.object.Position();
    arrow.object.SetPosition(place + Vec2(0, 1000));
    const Texture without = host.Picture();
    arrow.object.SetPosition(place);
    for (int y = 0; y < with.Size().y; ++y) {
      for (int x = 0; x < with.Size().x; ++x) {
        const Pixel a = with.At(x, y), b = without.At(x, y);
        if (a.r != b.r || a.g != b.g || a.b != b.b) return true;
      }
    }
    return false;
  };
  ASSERT_TRUE(drawn()) << "the arrow beside Dora";

  InputScopes::AddCutsceneMarker();
  Step();
  EXPECT_FALSE(drawn()) << "in a cutscene";
  InputScopes::RemoveCutsceneMarker();
  Step();
  EXPECT_TRUE(drawn()) << "with the control back";

  DispatchSceneEvent("final-explosion");
  ASSERT_TRUE(StepUntil([] { return InputScopes::CurrentPlayerState() != InputState::Normal; }, 5));
  Step();
  EXPECT_FALSE(drawn()) << "beside Dora's body, before the white has come";
}

// Walking through her kitchen to the stairs up to her room, Dora stops as soon as their arrow shows, as a player does:
// the arrow stands just over her head, where it marks the flight, and the waymark that shows her the way up stands
// clear of it rather than in its place.
TEST_F(DroviaTest, AtTheFootOfHerStairsTheArrowStandsJustOverDorasHead) {
  const auto player = Find<PlayerController>();
  const auto stairs = FindObject("Stairs Frontal Apt. Inside");
  const auto waymark = FindObject("Arrow upstairs");
  ASSERT_TRUE(stairs && waymark);
  Object& arrow = stairs->FindChild("Bottom")->Child(2);
  player->SetPosition({122, -27});
  Find<CameraManager>()->BeginSchedule().SkipToPlayer().AndAfterwards().FollowPlayer(true).Execute();
  StepSeconds(1);
  TestInput::Hold(Key::D);
  const bool there = StepUntil([&] { return arrow.Get<SpriteRenderer>()->IsEnabled(); }, 10);
  TestInput::Release(Key::D);
  ASSERT_TRUE(there) << "the arrow up the stairs shows on the way";
  StepSeconds(1.5f);
  ASSERT_TRUE(arrow.Get<SpriteRenderer>()->IsEnabled()) << fmt::format("Dora at {}", player->Position().x);

  // The rows of the screen, counted upwards, that change when the thing is taken far away.
  const auto rowsDrawn = [&](Object& thing) -> std::optional<std::pair<int, int>> {
    const Texture with = host.Picture();
    const Vec2 at = thing.Position();
    thing.SetPosition(at + Vec2(0, 1000));
    const Texture without = host.Picture();
    thing.SetPosition(at);
    std::optional<std::pair<int, int>> rows;
    for (int y = 0; y < with.Size().y; ++y) {
      for (int x = 0; x < with.Size().x; ++x) {
        const Pixel a = with.At(x, y), b = without.At(x, y);
        if (a.r == b.r && a.g == b.g && a.b == b.b) continue;
        const int row = with.Size().y - 1 - y;
        rows = rows ? std::pair(std::min(rows->first, row), std::max(rows->second, row)) : std::pair(row, row);
      }
    }
    return rows;
  };
  ASSERT_TRUE(rowsDrawn(*waymark)) << "the waymark up to her room is in the picture";
  const auto arrowRows = rowsDrawn(arrow);
  ASSERT_TRUE(arrowRows) << "the arrow up the stairs is in the picture";
  const auto onScreen = WorldOnScreen::Now();
  const auto face = player->Get<Face>()->Drawn();
  ASSERT_TRUE(onScreen && face);
  const float unit = (*onScreen)(Rect{0, 0, 1, 1}).height;
  const Rect faceOnScreen = (*onScreen)(*face);
  const float headTop = faceOnScreen.y + faceOnScreen.height + player->Get<Face>()->below * unit;
  EXPECT_GE(arrowRows->first, faceOnScreen.y + faceOnScreen.height) << "off her face";
  EXPECT_LT((arrowRows->first - headTop) / unit, 0.5f) << "units between the top of her head and the foot of the arrow";
}

// Arriving at the head of the flight to her room, up the stairs or along the floor from either side, Dora stops as
// soon as the arrow down shows: the arrow and its key stand together by her head, over it or beside it, and neither
// covers her face or the hair over it, nor the body below.
TEST_F(DroviaTest, AtTheHeadOfHerStairsTheArrowAndItsKeyStandTogetherByDorasHead) {
  const auto player = Find<PlayerController>();
  const auto stairs = FindObject("Stairs Frontal Apt. Inside");
  ASSERT_TRUE(stairs);
  Object& arrow = stairs->FindChild("Top")->Child(2);
  Object& key = *arrow.FindChild("Stairs control");
  const auto arrowShows = [&] { return arrow.Get<SpriteRenderer>()->IsEnabled(); };
  // The part of the screen, counting upwards, whose pixels change while the thing is hidden.
  const auto drawnWith = [&](const std::function<void(bool)>& show) -> std::optional<Rect> {
    const Texture with = host.Picture();
    show(false);
    const Texture without = host.Picture();
    show(true);
    std::optional<Rect> drawn;
    for (int y = 0; y < with.Size().y; ++y) {
      for (int x = 0; x < with.Size().x; ++x) {
        const Pixel a = with.At(x, y), b = without.At(x, y);
        if (a.r == b.r && a.g == b.g && a.b == b.b) continue;
        const Rect pixel{static_cast<float>(x), static_cast<float>(with.Size().y - 1 - y), 1, 1};
        drawn =
            drawn ? Rect::FromCorners(glm::min(drawn->Min(), pixel.Min()), glm::max(drawn->Max(), pixel.Max())) : pixel;
      }
    }
    return drawn;
  };
  const auto describe = [](const Rect& r) {
    return fmt::format("{}..{} across, {}..{} up", r.x, r.Max().x, r.y, r.Max().y);
  };

  const struct {
    const char* way;
    Vec2 from;
    Key key;
  } arrivals[] = {
      {"up the flight", {127, -27}, Key::W},
      {"from her bed", {123, -23.5f}, Key::D},
      {"from the teacher", {137, -23.5f}, Key::A},
  };
  for (const auto& [way, from, walk] : arrivals) {
    SCOPED_TRACE(way);
    player->SetPosition(from);
    Find<CameraManager>()->BeginSchedule().SkipToPlayer().AndAfterwards().FollowPlayer(true).Execute();
    StepSeconds(1);
    ASSERT_FALSE(arrowShows());
    TestInput::Hold(walk);
    const bool there = StepUntil([&] { return arrowShows(); }, 10);
    TestInput::Release(walk);
    ASSERT_TRUE(there) << "the arrow down the stairs shows on the way";
    StepSeconds(1.5f);
    ASSERT_TRUE(arrowShows()) << fmt::format("Dora at {}", player->Position().x);

    const auto arrowDrawn = drawnWith([&](bool shown) { arrow.Get<SpriteRenderer>()->SetEnabled(shown); });
    const auto keyDrawn = drawnWith([&](bool shown) { key.SetActive(shown); });
    ASSERT_TRUE(arrowDrawn && keyDrawn) << "the arrow and its key are in the picture";
    const auto onScreen = WorldOnScreen::Now();
    const auto face = player->Get<Face>()->Drawn();
    ASSERT_TRUE(onScreen && face);
    const float unit = (*onScreen)(Rect{0, 0, 1, 1}).height;
    const Rect faceOnScreen = (*onScreen)(*face);
    // The face with the hair above it, up to the top of her outline.
    const Rect head{faceOnScreen.x, faceOnScreen.y, faceOnScreen.width,
                    faceOnScreen.height + player->Get<Face>()->below * unit};
    SCOPED_TRACE(fmt::format("Dora at {}: the arrow {}, its key {}, her head {}", player->Position().x,
                             describe(*arrowDrawn), describe(*keyDrawn), describe(head)));
    EXPECT_FALSE(arrowDrawn->Overlaps(head)) << "the arrow on her head";
    EXPECT_FALSE(keyDrawn->Overlaps(head)) << "the key on her head";
    // Over her head or beside it, not below her chin.
    EXPECT_GE(arrowDrawn->Centre().y, faceOnScreen.y) << "the middle of the arrow below her face";
    EXPECT_LT((arrowDrawn->y - head.Max().y) / unit, 0.5f) << "units between the top of her head and the arrow";
    // Side by side, with no more than a few pixels of the world between them.
    const float apart = std::max({keyDrawn->x - arrowDrawn->Max().x, arrowDrawn->x - keyDrawn->Max().x,
                                  keyDrawn->y - arrowDrawn->Max().y, arrowDrawn->y - keyDrawn->Max().y});
    EXPECT_LT(apart / unit, 0.25f) << "units between the arrow and its key";
    EXPECT_TRUE(keyDrawn->y < arrowDrawn->Max().y && arrowDrawn->y < keyDrawn->Max().y) << "the key beside the arrow";
  }
}

// The way home from the dome, played from where Dora has control after the opening.
class DroviaWayHome : public BundleTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartNewGameIn(StorySceneId::I0_1));
    // The opening's pan and logos.
    ASSERT_TRUE(StepUntil([] { return !SceneHandler::Instance()->IsSwitching() && PlayerHasControl(); }, 120));
    player = Find<PlayerController>();
  }

  /// Whether the object shows in the picture: whether its place changes when it is taken far away.
  bool Drawn(Object& thing) {
    const auto renderer = thing.Get<SpriteRenderer>();
    const Rect place = renderer->Bounds();
    const auto with = PixelsWithin(host.Picture(), place);
    const Vec2 at = thing.Position();
    thing.SetPosition(at + Vec2(0, 1000));
    const auto without = PixelsWithin(host.Picture(), place);
    thing.SetPosition(at);
    return Differing(with, without) > 0;
  }

  bool AWaymarkIsDrawn() {
    return std::ranges::any_of(FindAll<ObjectiveArrow>(), [&](const auto& arrow) { return Drawn(arrow->object); });
  }

  /// Whether a waymark in the picture points along the floor towards that place, from where Dora stands: one drawn
  /// the other way round points to the left.
  bool AWaymarkPointsTo(float x) {
    const bool left = x < player->Position().x;
    return std::ranges::any_of(FindAll<ObjectiveArrow>(), [&](const auto& arrow) {
      const auto renderer = arrow->template Get<SpriteRenderer>();
      const std::string& shown = renderer->sprite.Name();
      const bool upOrDown = shown.find("upwards") != std::string::npos || shown.find("downwards") != std::string::npos;
      return !upOrDown && renderer->flipX == left && Drawn(arrow->object);
    });
  }

  bool AWaymarkPointsDown() {
    return std::ranges::any_of(FindAll<ObjectiveArrow>(), [&](const auto& arrow) {
      return arrow->template Get<SpriteRenderer>()->sprite.Name().find("downwards") != std::string::npos &&
             Drawn(arrow->object);
    });
  }

  std::vector<std::string> PromptsDrawn() { return sorvane::PromptsDrawn(host); }

  std::string Where() const { return fmt::format("Dora at {}, {}", player->Position().x, player->Position().y); }

  /// Dora tells Noah that she is going home, and sees the cell's lessons through.
  void DecideToGoHome() {
    // Noah has called her over on the terrace and walked down into the market with her.
    FindObject("Noah calls")->Destroy();
    FindObject("Noah")->SetPosition({53, 1});
    Stand({54.5f, 1});
    DispatchSceneEvent("decided-not-to-follow-noah");
    // The one card of the lessons that shows at once wants the key held.
    ASSERT_TRUE(StepUntil([] { return InputScopes::ActiveScope() == InputScope::Tutorial; }, 5));
    StepSeconds(1);
    TestInput::Hold(Key::E);
    const bool free = StepUntil([] { return PlayerHasControl(); }, 10);
    TestInput::Release(Key::E);
    ASSERT_TRUE(free) << fmt::format("the scopes are {}", InputScopes::StackContents());
    StepSeconds(1);
  }

  /// Up the terrace's flight from the market, to its top.
  void ClimbToTheTerrace() {
    Stand({56, 1});
    TestInput::Hold(Key::W);
    TestInput::Hold(Key::D);
    EXPECT_TRUE(StepUntil([&] { return player->Position().x > 68; }, 10)) << Where();
    TestInput::Release(Key::D);
    TestInput::Release(Key::W);
    StepSeconds(1.5f);
    ASSERT_EQ(player->Position().y, 4.5f);
  }

  /// Presses the interact key where Dora stands and waits until she has control again.
  void PressAndWait() {
    TestInput::Press(Key::E);
    StepSeconds(0.5f);
    ASSERT_TRUE(StepUntil([] { return PlayerHasControl(); }, 10))
        << fmt::format("the scopes are {}", InputScopes::StackContents());
  }

  /// Puts Dora there, with the camera on her.
  void Stand(Vec2 place) {
    player->SetPosition(place);
    Find<CameraManager>()->BeginSchedule().SkipToPlayer().AndAfterwards().FollowPlayer(true).Execute();
    StepSeconds(1);
  }

  /// Runs along the floor until Dora is there or stops against something.
  void RunTo(float x) {
    const bool left = x < player->Position().x;
    TestInput::Hold(Key::Shift);
    TestInput::Hold(left ? Key::A : Key::D);
    float last = player->Position().x;
    int still = 0;
    (void)StepUntil(
        [&] {
          still = player->Position().x == last ? still + 1 : 0;
          last = player->Position().x;
          return left == (player->Position().x <= x) || still > 10;
        },
        20);
    TestInput::Release(left ? Key::A : Key::D);
    TestInput::Release(Key::Shift);
    StepSeconds(1.5f);
  }

  HeadlessHost host{{640, 360}};
  Ref<PlayerController> player;
};

// The cab stands behind its landing door: while that is shut the lift is drawn shut, a press opens it in sight, and
// once Dora has gone it shuts again as it was. Nothing then offers to open it again.
TEST_F(DroviaWayHome, TheLiftsLandingDoorIsDrawnShutUntilAPressOpensItInSight) {
  const auto cabin = Find<Elevator>();
  const auto door = FindObject("ElevatorDoor_top")->Get<SameLevelDoor>();
  ASSERT_TRUE(cabin && door && !cabin->bDown);
  DispatchSceneEvent("prompt-interact");
  Stand({93.25f, 4.5f});
  ASSERT_EQ(player->CurrentInteractable(), &door->object);
  const Rect cab = cabin->Get<SpriteRenderer>()->Bounds();
  const auto shut = PixelsWithin(host.Picture(), cab);
  ASSERT_FALSE(shut.empty());

  const auto hint = FindObject("WSPrompt Dora Interact");
  ASSERT_TRUE(hint);
  const auto hintDrawn = [&] {
    const auto words = hint->FindChild("Words");
    const Rect place = VisibleScreenRectOf(*words);
    const auto with = PixelsOnScreen(host.Picture(), place);
    words->SetActive(false);
    const auto without = PixelsOnScreen(host.Picture(), place);
    words->SetActive(true);
    return Differing(with, without) > 0;
  };
  ASSERT_TRUE(hintDrawn()) << "the hint beside the lift";

  TestInput::Press(Key::E);
  bool hintCameBack = false, offeredAgain = false;
  ASSERT_TRUE(StepUntil(
      [&] {
        if (PlayerHasControl()) {
          hintCameBack |= hint && hint->IsActive() && hintDrawn();
          const auto prompt = PlayerPrompt();
          offeredAgain |= prompt->BVisible && prompt->PromptIconName() == "PromptIcon Lift Open";
        }
        return PlayerHasControl() && door->IsOpen() && !hint;
      },
      5));
  StepSeconds(1);
  EXPECT_FALSE(hintCameBack) << "the hint to open the door, once it has opened";
  EXPECT_FALSE(offeredAgain);
  const int opened = Differing(shut, PixelsWithin(host.Picture(), cab));
  EXPECT_GT(opened, static_cast<int>(shut.size()) / 5)
      << "pixels of the cab that the opening changed, of " << shut.size();
  // The next prompt is the next step, once she is aboard.
  RunTo(95.75f);
  EXPECT_TRUE(PlayerPrompt()->BVisible && PlayerPrompt()->PromptIconName() == "PromptIcon Lift Down")
      << PlayerPrompt()->PromptIconName() << " at " << player->Position().x;

  RunTo(88);
  StepSeconds(door->fDoorOpenForSeconds + 1);
  ASSERT_FALSE(door->IsOpen());
  Stand({93.25f, 4.5f});
  EXPECT_LT(Differing(shut, PixelsWithin(host.Picture(), cab)), opened / 10) << "shut again as it was";
}

// Once the landing door has opened, the next prompt says to step in, where nothing else is offered; at the cab's panel
// the panel's own prompt shows, and it alone.
TEST_F(DroviaWayHome, OnceTheLiftsDoorIsOpenAPromptSaysToStepIn) {
  const auto door = FindObject("ElevatorDoor_top")->Get<SameLevelDoor>();
  DispatchSceneEvent("prompt-interact");
  Stand({93.25f, 4.5f});
  ASSERT_NO_FATAL_FAILURE(PressAndWait());
  StepSeconds(1);
  ASSERT_TRUE(door->IsOpen());
  EXPECT_THAT(PromptsDrawn(), testing::ElementsAre("prompt.action.lift-step-in")) << Where() << ", the door open";
  // At the door, short of the panel's reach, which begins in the doorway.
  Stand({94.f, 4.5f});
  EXPECT_THAT(PromptsDrawn(), testing::ElementsAre("prompt.action.lift-step-in")) << Where() << ", at the door";
  RunTo(96);
  EXPECT_THAT(PromptsDrawn(), testing::ElementsAre("prompt.action.lift-down")) << Where() << ", in the cab";
}

// Once she has stepped in, the hint has taught its lesson: it goes as the panel's prompt comes, rather than standing
// stacked over it for a second, read from the picture at every frame from the step in on.
TEST_F(DroviaWayHome, TheHintToStepInGivesWayToThePanelsPromptAtOnce) {
  DispatchSceneEvent("prompt-interact");
  Stand({93.25f, 4.5f});
  ASSERT_NO_FATAL_FAILURE(PressAndWait());
  StepSeconds(1);
  Stand({95.1f, 4.5f});
  TestInput::Hold(Key::D);
  std::vector<std::string> both;
  for (int frame = 0; frame < 2 * kFramesPerSecond && both.empty(); frame += 2) {
    Step(2);
    if (player->Position().x >= 96) TestInput::Release(Key::D);
    if (const auto drawn = PromptsDrawn(); drawn.size() > 1) both = drawn;
  }
  TestInput::Release(Key::D);
  EXPECT_THAT(both, testing::IsEmpty()) << Where() << ", stepping in";
  EXPECT_THAT(PromptsDrawn(), testing::ElementsAre("prompt.action.lift-down")) << Where() << ", in the cab";
}

// A hint about a thing says what the key does there; while someone else stands nearer and the key would talk to them,
// it is out of sight, and it comes back once they have gone.
TEST_F(DroviaWayHome, TheHintAboutTheLiftDoorGivesWayWhileTheKeyWouldTalkToSomeoneElse) {
  const auto noah = FindObject("Noah");
  FindObject("Noah calls")->Destroy();
  DispatchSceneEvent("prompt-interact");
  Stand({93.25f, 4.5f});
  const auto liftHintDrawn = [&] { return std::ranges::count(PromptsDrawn(), "prompt.action.lift-open") > 0; };
  ASSERT_TRUE(liftHintDrawn()) << Where();
  noah->SetPosition(player->Position() - Vec2(0.25f, 0));
  StepSeconds(0.5f);
  ASSERT_EQ(player->CurrentInteractable(), noah) << Where();
  EXPECT_FALSE(liftHintDrawn()) << "with Noah beside her";
  noah->SetPosition({77, 4.5f});
  StepSeconds(1);
  EXPECT_TRUE(liftHintDrawn()) << "once he has gone";
}

// A door that shuts before she has stepped in asks again to be opened, and nothing then says to step in.
TEST_F(DroviaWayHome, TheHintToStepInGoesWithTheDoor) {
  const auto door = FindObject("ElevatorDoor_top")->Get<SameLevelDoor>();
  DispatchSceneEvent("prompt-interact");
  Stand({93.25f, 4.5f});
  ASSERT_NO_FATAL_FAILURE(PressAndWait());
  // Where she stands, it says to step in while the door is open, and nothing says so once it has shut.
  StepSeconds(1);
  ASSERT_TRUE(door->IsOpen());
  EXPECT_THAT(PromptsDrawn(), testing::Contains("prompt.action.lift-step-in")) << Where() << ", the door open";
  RunTo(88);
  StepSeconds(door->fDoorOpenForSeconds);
  ASSERT_FALSE(door->IsOpen());
  Stand({93.25f, 4.5f});
  EXPECT_THAT(PromptsDrawn(), testing::ElementsAre("prompt.action.lift-open")) << Where() << ", the door shut again";
}

// The hint to run teaches a key that is held: once Dora runs, it has nothing left to say, and goes while she runs,
// short of the hint itself. Walking does not teach it.
TEST_F(DroviaWayHome, TheHintToRunGoesAsSoonAsDoraRuns) {
  const auto runHintDrawn = [&] { return std::ranges::count(PromptsDrawn(), "prompt.action.run") > 0; };
  Stand({58, 1});
  DispatchSceneEvent("prompt-sprint");
  StepSeconds(1);
  ASSERT_TRUE(runHintDrawn()) << Where();
  TestInput::Hold(Key::A);
  StepSeconds(0.5f);
  TestInput::Release(Key::A);
  StepSeconds(0.5f);
  EXPECT_TRUE(runHintDrawn()) << Where() << ", having walked";

  TestInput::Hold(Key::Shift);
  TestInput::Hold(Key::A);
  int frames = 0;
  for (; runHintDrawn() && frames < 2 * kFramesPerSecond; ++frames) Step();
  const float stoodAt = player->Position().x;
  TestInput::Release(Key::A);
  TestInput::Release(Key::Shift);
  EXPECT_LE(frames, kFramesPerSecond / 2) << "frames that the hint stayed while she ran";
  EXPECT_GT(stoodAt, 51) << "short of the hint";
  StepSeconds(1);
  DispatchSceneEvent("prompt-sprint");
  StepSeconds(1);
  EXPECT_FALSE(runHintDrawn()) << "asked for again";
}

// On deck four the way is marked up to where the story takes her in: wherever she walks with the control hers, past
// the neighbour's door too, a waymark in sight points on to her stairs, and where it goes she walks home by herself.
TEST_F(DroviaWayHome, TheWayToHerDoorIsMarkedUntilSheWalksInByHerself) {
  Stand({98, -30.5f});
  TestInput::Hold(Key::D);
  float tookOverAt = 0;
  for (int frame = 0; frame < 20 * kFramesPerSecond && !tookOverAt; ++frame) {
    Step();
    if (!PlayerHasControl()) {
      tookOverAt = player->Position().x;
    } else if (frame % 4 == 0) {
      ASSERT_TRUE(AWaymarkPointsTo(122)) << Where() << ", with the control hers";
    }
  }
  TestInput::Release(Key::D);
  ASSERT_GT(tookOverAt, 0) << "the story never took her in";
  StepSeconds(0.5f);
  EXPECT_GT(player->Position().x, tookOverAt) << "she walks on by herself at once";
}

// Dora who does not follow Noah stands in the market with her way home to find. Wherever she runs on its floor, a
// waymark in sight shows her the stairs up to the lift: under the terrace the pay office is a dead end.
TEST_F(DroviaWayHome, TheWayHomeIsMarkedWhereverDoraRunsInTheMarket) {
  ASSERT_NO_FATAL_FAILURE(DecideToGoHome());
  EXPECT_TRUE(AWaymarkIsDrawn()) << "where the lessons leave her";

  for (const float x : {70.f, 64.f, 47.f, 40.f, 62.f, 70.f}) {
    RunTo(x);
    EXPECT_TRUE(AWaymarkIsDrawn()) << Where();
  }
  Stand({31, 3});
  EXPECT_TRUE(AWaymarkIsDrawn()) << Where() << ", on the pithead";

  // Up the flight, the way is taken: nothing then points back down into the market.
  ASSERT_NO_FATAL_FAILURE(ClimbToTheTerrace());
  EXPECT_FALSE(AWaymarkPointsTo(58)) << Where() << ", on the terrace";
}

// From the top of the flight the way goes on along the terrace to the lift, and from the lift's foot along deck four to
// her door: a waymark in sight shows it all the way, and the way back from the lookout and from deck three.
TEST_F(DroviaWayHome, TheWayIsMarkedFromTheTerraceToTheLiftAndFromTheLiftToHerDoor) {
  ASSERT_NO_FATAL_FAILURE(DecideToGoHome());
  ASSERT_NO_FATAL_FAILURE(ClimbToTheTerrace());
  EXPECT_TRUE(AWaymarkPointsTo(94)) << Where() << ", at the top of the flight";
  for (const float x : {75.f, 84.f}) {
    RunTo(x);
    EXPECT_TRUE(AWaymarkPointsTo(94)) << Where();
  }
  for (const float x : {52.f, 60.f}) {
    Stand({x, 8});
    EXPECT_TRUE(AWaymarkPointsTo(69)) << Where() << ", on the lookout";
  }

  Stand({93.25f, 4.5f});
  ASSERT_NO_FATAL_FAILURE(PressAndWait());
  RunTo(96);
  ASSERT_NO_FATAL_FAILURE(PressAndWait());
  ASSERT_TRUE(StepUntil([&] { return player->Position().y < -30 && PlayerHasControl(); }, 120)) << Where();
  StepSeconds(1);
  EXPECT_TRUE(AWaymarkPointsTo(120.5f)) << Where() << ", where the lift has brought her";
  for (const float x : {101.f, 106.f, 112.f, 115.f}) {
    RunTo(x);
    EXPECT_TRUE(AWaymarkPointsTo(120.5f)) << Where();
  }

  // Deck three, up the stairs beside the lift's foot, leads nowhere: those stairs are the way back.
  Stand({103, -30.5f});
  TestInput::Hold(Key::W);
  const bool up = StepUntil([&] { return player->Position().y >= -27; }, 10);
  TestInput::Release(Key::W);
  ASSERT_TRUE(up) << Where();
  StepSeconds(1.5f);
  EXPECT_TRUE(AWaymarkPointsDown()) << Where();
  for (const float x : {110.f, 116.f}) {
    RunTo(x);
    EXPECT_TRUE(AWaymarkPointsDown() || AWaymarkPointsTo(103)) << Where();
  }
}

// Through the gate Noah runs on to the skip and leaves Dora behind: a waymark shows her where he has gone.
TEST_F(DroviaWayHome, ThroughTheGateAWaymarkShowsWhereNoahHasGone) {
  const auto noah = FindObject("Noah");
  ASSERT_TRUE(noah);
  noah->SetPosition({53, 1});
  Stand({54.5f, 1});
  DispatchSceneEvent("decided-to-follow-noah");
  DispatchSceneEvent("player-reached-stairs");
  ASSERT_TRUE(StepUntil([&] { return std::abs(noah->Position().x - 29.125f) < 0.1f; }, 30))
      << "Noah at " << noah->Position().x;
  Stand({34, 3});
  RunTo(32);
  ASSERT_TRUE(ReadOnUntilThePlayerHasControl(60));
  StepSeconds(1);
  EXPECT_TRUE(AWaymarkPointsTo(14)) << Where() << ", once Noah has said to come";
  RunTo(26.5f);
  EXPECT_TRUE(AWaymarkPointsTo(14)) << Where() << ", through the gate";
}

}  // namespace
}  // namespace sorvane
