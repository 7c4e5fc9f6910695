#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/host/HeadlessHost.h"
#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeepOffWords.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "support/DrawnOver.h"
#include "support/Pictures.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

/// A board of 64 by 32 pixels, its foot on the origin, lettered from 8 to 56 pixels across and from 20 to 28 below its
/// top, as `signs/board`.
void PutLetteredBoard() {
  Content::Current().Put(
      "sprites/signs.json",
      R"({"frames": {"board": {"rect": [0, 0, 64, 32], "pivot": [32, 32], "words": [[8, 20, 48, 8]]}}})");
}

class Witness : public Component, public SelectionListener {
 public:
  std::vector<std::string>* heard = nullptr;

  void OnSelect() override { heard->push_back("select " + object.Name()); }
  void OnDeselect() override { heard->push_back("deselect " + object.Name()); }
};

class InterfaceTest : public WorldTest {
 protected:
  InterfaceTest() { canvas.Add<Canvas>(); }

  static Object& AddBox(Object& parent, Anchor anchor, Vec2 size, Vec2 at = {}, Fit fit = Fit::None) {
    Object& object = Object::Create("box", &parent);
    object.SetLocalPosition(at);
    const auto box = object.Add<Box>();
    box->anchor = anchor;
    box->size = size;
    box->fit = fit;
    return object;
  }

  /// A hint in the world, 40 by 16 canvas units, standing on its point by default.
  static Object& WorldHint(Vec2 at, Vec2 pivot = {0.5f, 0}) {
    Object& object = Object::Create("hint");
    object.SetPosition(at);
    object.Add<Canvas>()->space = CanvasSpace::World;
    const auto box = object.Add<Box>();
    box->size = {40, 16};
    box->pivot = pivot;
    return object;
  }

  /// Its words, in white one-pixel glyphs.
  static Ref<Text> Words(Object& on) {
    const auto text = on.Add<Text>();
    text->text = "aaaa";
    text->color = kWhite;
    return text;
  }

  /// A text of one-pixel glyphs that fades at the edges of a mask at the bottom left of the screen.
  Object& FadingText(float maskHeight, Vec2 size, std::string text) {
    Content::Current().Put("fonts/Default.glyphs", "a 1 ####\n");
    Object& mask = AddBox(canvas, Anchor::BottomLeft, {20, maskHeight});
    mask.Add<Mask>();
    Object& lines = AddBox(mask, Anchor::BottomLeft, size);
    const auto shown = lines.Add<Text>();
    shown->text = std::move(text);
    shown->color = kWhite;
    shown->edgeFade = 10;
    return lines;
  }

  /// The brightest red in the band of a 13-unit line whose bottom is so high above the screen's, at two pixels a unit.
  static int BrightestLineAt(const Texture& picture, float bottom) {
    int found = 0;
    for (int y = 720 - static_cast<int>(2 * (bottom + 13)); y < 720 - static_cast<int>(2 * bottom); ++y) {
      for (int x = 0; x < 40; ++x) found = std::max<int>(found, picture.At(x, y).r);
    }
    return found;
  }

  Ref<Button> AddButton(Object& parent, std::string name, Vec2 at = {}) {
    Object& object = AddBox(parent, Anchor::Centre, {100, 40}, at);
    object.SetName(name);
    object.Add<Witness>()->heard = &heard;
    const auto button = object.Add<Button>();
    button->OnClick.Subscribe(&world, [this, name] { heard.push_back("click " + name); });
    return button;
  }

  void Touch(TouchEvent::Kind kind, int finger, Vec2 position) {
    host.Post(TouchEvent{kind, finger, position});
    host.Step();
  }
  static Vec2 CentreOf(const Ref<Button>& button) { return ScreenRectOf(button->object).Centre(); }

  HeadlessHost host{{1280, 720}};
  Object& canvas = Object::Create("canvas");
  std::vector<std::string> heard;
};

TEST_F(InterfaceTest, TheCanvasCoversThePictureAtItsFactorAtEverySize) {
  const Object& whole = AddBox(canvas, Anchor::Fill, {});
  const Object& corner = AddBox(canvas, Anchor::TopRight, {10, 20}, {-5, -5});
  // The picture is the largest whole multiple of 320 by 180 that fits; two units of the canvas are one of its pixels.
  const struct {
    Vec2i screen;
    Rect picture;
    Rect corner;
  } cases[] = {
      {{1280, 720}, {0, 0, 1280, 720}, {1250, 670, 20, 40}},
      {{960, 540}, {0, 0, 960, 540}, {937.5f, 502.5f, 15, 30}},
      {{1600, 900}, {0, 0, 1600, 900}, {1562.5f, 837.5f, 25, 50}},
      {{1700, 900}, {50, 0, 1600, 900}, {1612.5f, 837.5f, 25, 50}},
      {{1920, 1080}, {0, 0, 1920, 1080}, {1875, 1005, 30, 60}},
      {{2560, 1440}, {0, 0, 2560, 1440}, {2500, 1340, 40, 80}},
      {{1000, 700}, {20, 80, 960, 540}, {957.5f, 582.5f, 15, 30}},
  };
  for (const auto& [screen, picture, cornerOnScreen] : cases) {
    SCOPED_TRACE(testing::PrintToString(screen));
    Screen::SetSize(screen);
    EXPECT_EQ(ScreenRectOf(whole), picture);
    EXPECT_EQ(ScreenRectOf(corner), cornerOnScreen);
    EXPECT_EQ(SizeOf(canvas), Canvas::kReferenceSize);
  }
}

TEST_F(InterfaceTest, ALetterComesOutTheSameWhereverItStandsAtAnOddFactor) {
  Content::Current().Put("fonts/Default.glyphs", "a 1 #.#.#\n");
  Screen::SetSize({960, 540});
  // A pixel of the font is one and a half of the screen's, and the two letters begin half a pixel apart.
  for (const float x : {10.f, 11.f}) Spawn<Text>(&AddBox(canvas, Anchor::TopLeft, {20, 20}, {x, -x * 2}))->text = "a";
  const Texture picture = host.Picture();
  const auto inkOfRow = [&](int y) {
    std::vector<int> columns;
    for (int x = 0; x < 60; ++x) {
      if (picture.At(x, y).r > 128) columns.push_back(x);
    }
    if (!columns.empty())
      std::ranges::transform(columns, columns.begin(), [first = columns[0]](int x) { return x - first; });
    return columns;
  };
  std::vector<std::vector<int>> letters;
  for (int y = 0; y < 60; ++y) {
    if (auto ink = inkOfRow(y); !ink.empty() && (letters.empty() || ink != letters.back())) letters.push_back(ink);
  }
  ASSERT_FALSE(letters.empty());
  EXPECT_THAT(letters, testing::Each(letters.front()));
}

TEST_F(InterfaceTest, AFittedStackFollowsItsTextAtOnce) {
  Content::Current().Put("fonts/Default.glyphs", "a 1 ####\n");
  Object& bubble = AddBox(canvas, Anchor::Centre, {}, {}, Fit::Both);
  bubble.Get<Box>()->maxWidth = 40;
  bubble.Add<Stack>()->padding = {2, 3, 2, 3};
  const auto text = Spawn<Text>(&bubble);
  AddBox(bubble, Anchor::Left, {30, 30}).SetActive(false);

  text->text = "aa";
  EXPECT_EQ(SizeOf(bubble), Vec2(14, 19));
  text->text = "aaaa aaaaa";
  text->visibleCharacters = 1;
  EXPECT_EQ(SizeOf(bubble), Vec2(29, 32));
  EXPECT_FALSE(text->Overflows());
}

TEST_F(InterfaceTest, NavigationStaysPutBeforeWhatCannotBeUsed) {
  const auto top = AddButton(canvas, "top", {0, 50}), middle = AddButton(canvas, "middle"),
             low = AddButton(canvas, "low", {0, -50});
  auto& events = EventSystem::Current();
  middle->interactable = false;
  top->Select();
  top->Select();
  events.Move(MoveDirection::Down);
  low->navigation = {.mode = NavigationMode::Explicit, .up = middle};
  events.Move(MoveDirection::Up);
  events.Submit();
  events.Select(middle->object);
  events.Submit();
  events.Select(nullptr);
  EXPECT_THAT(heard, ElementsAre("select top", "deselect top", "select low", "click low", "deselect low",
                                 "select middle", "deselect middle"));
}

TEST_F(InterfaceTest, EachFingerClicksWhatItWentDownAndUpOn) {
  using enum TouchEvent::Kind;
  const auto left = AddButton(canvas, "left", {-100, 0}), right = AddButton(canvas, "right", {100, 0});
  Touch(Down, 1, CentreOf(left));
  Touch(Down, 2, CentreOf(right));
  Touch(Up, 1, CentreOf(left));
  EXPECT_TRUE(right->IsPressed());
  Touch(Move, 2, CentreOf(left));
  Touch(Up, 2, CentreOf(left));
  EXPECT_FALSE(right->IsPressed());
  EXPECT_THAT(heard, ElementsAre("select left", "deselect left", "select right", "click left"));

  heard.clear();
  Spawn<Image>(&canvas)->blocksPointer = true;
  host.Tap(CentreOf(left));
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(InterfaceTest, AListScrollsByDragAndScrollbarAndHidesWhatIsOutside) {
  using enum TouchEvent::Kind;
  const auto view = AddBox(canvas, Anchor::Centre, {100, 80}).Add<ScrollView>();
  view->content = AddBox(view->object, Anchor::TopEdge, {}, {}, Fit::Height);
  view->content->Add<Stack>();
  const auto first = AddButton(*view->content, "first");
  EXPECT_EQ(view->VerticalPosition(), 1);
  AddButton(*view->content, "second");
  const auto third = AddButton(*view->content, "third");
  EXPECT_FALSE(EventSystem::ObjectAt(CentreOf(third)));

  const Vec2 grip = CentreOf(first);
  Touch(Down, 1, grip);
  Touch(Move, 1, grip + Vec2(0, 200));
  Touch(Up, 1, grip + Vec2(0, 200));
  EXPECT_THAT(heard, ElementsAre("select first"));
  EXPECT_EQ(view->VerticalPosition(), 0);
  EXPECT_EQ(EventSystem::ObjectAt(CentreOf(third)), &third->object);

  const auto bar = Spawn<Scrollbar>(&canvas);
  bar->view = view;
  bar->Select();
  EventSystem::Current().Move(MoveDirection::Up);
  EXPECT_GT(view->VerticalPosition(), 0);
}

TEST_F(InterfaceTest, ALineFadesBeforeAMaskWouldCutIt) {
  Object& line = FadingText(53, {20, 13}, "a");
  for (const auto& [height, expected] : {std::pair{0, 0}, {5, 128}, {20, 255}, {35, 128}, {44, 0}}) {
    line.SetLocalPosition({0, height});
    host.Step();
    const Texture picture = host.Picture();
    int brightest = 0;
    for (int y = 600; y < 720; ++y) {
      for (int x = 0; x < 40; ++x) brightest = std::max<int>(brightest, picture.At(x, y).r);
    }
    EXPECT_NEAR(brightest, expected, 2) << "at height " << height;
  }
}

TEST_F(InterfaceTest, ALineLeavesTheMaskByItselfAndTellsHowWellItCanBeRead) {
  Object& lines = FadingText(80, {20, 52}, "a\na\n\na");
  const auto text = lines.Get<Text>();
  const auto opacities = [&] {
    std::vector<float> found;
    for (const Text::ShownLine& line : text->ShownLines()) found.push_back(line.opacity);
    return found;
  };
  // The first line's top is 3 below the mask's: it is fading out, but the rest of its paragraph is whole.
  lines.SetLocalPosition({0, 25});
  host.Step();
  const Texture picture = host.Picture();
  EXPECT_NEAR(BrightestLineAt(picture, 64), 77, 3) << "the first line";
  EXPECT_NEAR(BrightestLineAt(picture, 51), 255, 3) << "the rest of its paragraph";
  EXPECT_NEAR(BrightestLineAt(picture, 25), 255, 3) << "the next paragraph";
  EXPECT_THAT(opacities(), ElementsAre(FloatNear(0.3f, 0.01f), 1, 1, 1));

  // Cut by the mask, not typed out yet, or in a group that is fading.
  lines.SetLocalPosition({0, 30});
  EXPECT_THAT(opacities(), ElementsAre(0, 1, 1, 1));
  text->visibleCharacters = 3;
  EXPECT_THAT(opacities(), ElementsAre(0, 0, 0, 0));
  text->visibleCharacters = Text::kAllCharacters;
  lines.Parent()->Add<CanvasGroup>()->alpha = 0.5f;
  EXPECT_THAT(opacities(), ElementsAre(0, 0.5f, 0.5f, 0.5f));
  lines.SetActive(false);
  EXPECT_THAT(opacities(), Each(0));
}

TEST_F(InterfaceTest, WhatIsDrawnOverATextIsWhatTheCanvasesDrawAfterIt) {
  Content::Current().Put("fonts/Default.glyphs", "a 1 ####\n");
  // Side by side along a wide text, each a square of its own, so that the answer tells which of them counts.
  int next = 0;
  const auto square = [&](Object& parent) -> Object& {
    return AddBox(parent, Anchor::Centre, {8, 8}, {-180.f + 20.f * static_cast<float>(next++), 0});
  };
  const auto canvasAt = [](int order) -> Object& {
    Object& object = Object::Create("canvas");
    object.Add<Canvas>([&](Canvas& made) { made.order = order; });
    return object;
  };
  const auto painted = [](Object& object, Color color = kBlack) -> Object& {
    object.Add<Image>()->color = color;
    return object;
  };
  Object& before = painted(square(canvas));
  Object& words = AddBox(canvas, Anchor::Centre, {400, 20});
  const auto text = words.Add<Text>();
  text->text = "a";
  Object& faded = AddBox(canvas, Anchor::Fill, {});
  faded.Add<CanvasGroup>()->alpha = 0;
  Object& cut = AddBox(canvas, Anchor::Centre, {400, 0});
  cut.Add<Mask>();
  Object& off = canvasAt(5);
  off.Get<Canvas>()->SetEnabled(false);
  Object& disabled = square(canvas);
  disabled.Add<Image>()->SetEnabled(false);

  const struct {
    std::string_view name;
    Object& picture;
    bool covers;
  } cases[] = {
      {"drawn before the text", before, false},
      {"drawn after it on its canvas", painted(square(canvas)), true},
      {"on the text's own object's child", painted(square(words)), true},
      {"on a canvas above, taking no pointer", painted(square(canvasAt(1))), true},
      {"on a canvas beneath", painted(square(canvasAt(-1))), false},
      {"in a group that is faded out", painted(square(faded)), false},
      {"of a clear colour", painted(square(canvas), kClear), false},
      {"cut away by a mask", painted(square(cut)), false},
      {"on a canvas that is switched off", painted(square(off)), false},
      {"with its image switched off", disabled, false},
  };
  const std::vector<Rect> drawn = DrawnOver(*text);
  for (const auto& [name, picture, covers] : cases) {
    const Rect area = ScreenRectOf(picture);
    ASSERT_TRUE(area.Overlaps(ScreenRectOf(words))) << name;
    EXPECT_EQ(std::ranges::count(drawn, area), covers ? 1 : 0) << name;
  }
  EXPECT_EQ(drawn.size(), 3);
}

// Interface in the world moves up off the words painted on a sprite and off the world's interface before it, as
// little as it must, and a canvas that shows no text is in nobody's way.
TEST_F(InterfaceTest, AWorldCanvasMakesWayForPaintedWordsAndForTheOneBeforeIt) {
  Content::Current().Put("fonts/Default.glyphs", "a 1 ####\n");
  // A board of 64 by 32 pixels, its foot on the origin, lettered from 20 to 28 pixels below its top.
  PutLetteredBoard();
  const auto camera = Spawn<Camera>();
  // As content makes it: the sprite is there before the renderer is enabled.
  Object& board = Object::Create("board");
  board.SetActive(false);
  board.Add<SpriteRenderer>()->sprite = Asset<Sprite>("signs/board");
  board.SetActive(true);
  const auto hint = [](Vec2 at) { return Words(Object::Create("words", &WorldHint(at))); };
  const auto screenOf = [&](Vec2 world) { return camera->WorldToScreen(world); };
  const float clear = screenOf({0, 2}).y;

  const auto below = hint({0, 0.25f}), clearOfIt = hint({0, 2});
  Step();
  const Rect first = ScreenRectOf(*below->object.Parent());
  // The letters are read on two pixels of the board round them.
  const float ground = screenOf({0, 0.75f + 2.f / 16}).y;
  EXPECT_GT(first.y, ground) << "above the words";
  EXPECT_LT(first.y, ground + 10) << "and no higher than a gap";
  EXPECT_EQ(ScreenRectOf(*clearOfIt->object.Parent()).y, clear) << "one in nobody's way stays";

  const auto second = hint({0, 0.25f});
  Step();
  const Rect above = ScreenRectOf(*second->object.Parent());
  EXPECT_FALSE(above.Overlaps(first) || above.Overlaps(ScreenRectOf(*clearOfIt->object.Parent())));
  EXPECT_GT(above.y, first.y);

  below->text.clear();
  clearOfIt->color.a = 0;
  Step();
  EXPECT_EQ(ScreenRectOf(*second->object.Parent()), first) << "where the first was, now that it shows nothing";
}

// A hint whose words have gone beyond the edge of the picture still shows the rim of its plate there, and the
// interface that comes to that edge makes way for the rim as for a whole plate rather than being drawn over it.
TEST_F(InterfaceTest, AWorldCanvasMakesWayForTheRimOfAPlateWhoseWordsLieBeyondTheEdge) {
  Content::Current().Put("fonts/Default.glyphs", "a 1 ####\n");
  const auto camera = Spawn<Camera>();
  const auto hint = [](Vec2 at, Color plate) -> Object& {
    Object& object = WorldHint(at);
    object.Add<Image>()->color = plate;
    // Its words on the left half of the plate.
    Words(AddBox(object, Anchor::Left, {20, 16}));
    return object;
  };
  // Where a point of the world at the height of both stands across the screen.
  const float atZero = camera->WorldToScreen({0, 0}).x, perUnit = camera->WorldToScreen({1, 0}).x - atZero;
  const auto worldX = [&](float screenX) { return (screenX - atZero) / perUnit; };
  const float halfWidth = 40 * CanvasScale() / 2;
  // The first shows six pixels of its plate's right end inside the picture, its words all beyond; the second, whole,
  // would stand over those six pixels.
  Object& going = hint({worldX(6 - halfWidth), 0}, {1, 0, 0, 0.8f});
  Object& coming = hint({worldX(halfWidth), 0}, {0, 1, 0, 0.8f});
  Step();
  const Rect rim = Intersection(ScreenRectOf(going), PictureArea());
  ASSERT_GT(rim.width, 4) << "the fixture shows the rim of the first plate";
  ASSERT_LT(rim.width, 8);
  const Texture picture = host.Picture();
  int covered = 0;
  for (int x = static_cast<int>(rim.x); x < static_cast<int>(rim.Max().x); ++x) {
    for (int y = static_cast<int>(rim.y); y < static_cast<int>(rim.Max().y); ++y) {
      const Pixel pixel = picture.At(x, picture.Size().y - 1 - y);
      covered += pixel.g > pixel.r;
    }
  }
  EXPECT_EQ(covered, 0) << "pixels of the rim of the first plate that the second is drawn over";
  EXPECT_FALSE(ScreenRectOf(coming).Overlaps(rim));
}

// Painted words are read on their ground: a canvas that only reaches the two pixels round the letters, as the plate of
// a sign leaves them, makes way as one on the letters does; one beyond them stays.
TEST_F(InterfaceTest, AWorldCanvasKeepsOffTheGroundRoundPaintedWords) {
  Content::Current().Put("fonts/Default.glyphs", "a 1 ####\n");
  // Lettered from 8 to 56 pixels across a board of 64, from 20 to 28 below its top, its foot on the origin.
  PutLetteredBoard();
  const auto camera = Spawn<Camera>();
  Object& board = Object::Create("board");
  board.Add<SpriteRenderer>()->sprite = Asset<Sprite>("signs/board");
  constexpr float kPixel = 1.f / 16;
  // Each by the point of its box that stands on its place: the middle of its foot over the letters, the middle of its
  // left side beside them.
  const struct {
    const char* where;
    Vec2 at, pivot;
    bool makesWay;
  } cases[] = {
      {"a pixel over the letters", {0, 0.75f + kPixel}, {0.5f, 0}, true},
      {"three pixels over them", {0, 0.75f + 3 * kPixel}, {0.5f, 0}, false},
      {"a pixel to their right", {1.5f + kPixel, 0.5f}, {0, 0.5f}, true},
      {"three pixels to their right", {1.5f + 3 * kPixel, 0.5f}, {0, 0.5f}, false},
  };
  for (const auto& [where, at, pivot, makesWay] : cases) {
    SCOPED_TRACE(where);
    Object& object = WorldHint(at, pivot);
    const auto text = Words(Object::Create("words", &object));
    Step();
    const float natural = camera->WorldToScreen(at).y - pivot.y * ScreenRectOf(object).height;
    EXPECT_EQ(ScreenRectOf(object).y != natural, makesWay) << ScreenRectOf(object).y << " against " << natural;
    object.Destroy();
    Step();
  }
}

// A world canvas among the children of a line, as a bubble's tail, stands where its own object is, however many of
// its siblings were laid out before it was asked for.
TEST_F(InterfaceTest, TheFramesOfAMomentPlaceAWorldCanvasInALineByItsOwnObject) {
  Content::Current().Put("fonts/Default.glyphs", "a 1 ####\n");
  Spawn<Camera>();
  Object& bubble = Object::Create("bubble");
  bubble.SetPosition({1, 2});
  bubble.Add<Canvas>()->space = CanvasSpace::World;
  bubble.Add<Box>()->pivot = {0.5f, 0};
  bubble.Add<Stack>();
  Object& line = AddBox(bubble, Anchor::TopLeft, {40, 16});
  line.Add<Text>()->text = "aaaa";
  Object& tail = AddBox(bubble, Anchor::TopLeft, {8, 4});
  tail.Add<Canvas>()->space = CanvasSpace::World;
  tail.Get<Box>()->floating = true;
  tail.SetPosition({3, 1});
  Step();

  Frames frames;
  ASSERT_TRUE(frames.Of(line));
  const Rect asked = frames.Of(tail)->OnScreen(), own = Frame::Of(tail)->OnScreen();
  EXPECT_EQ(std::pair(asked.x, asked.y), std::pair(own.x, own.y));
}

// Whatever frame a sprite shows now and however it is drawn, its words count: a board whose animation reaches the
// lettered frame after it was enabled, one repeated along a strip, one stretched by slices and one turned.
TEST_F(InterfaceTest, AWorldCanvasMakesWayForTheWordsThatASpriteShowsNow) {
  Content::Current().Put("fonts/Default.glyphs", "a 1 ####\n");
  // Boards of 64 by 32 pixels, their foot on the origin, lettered from 4 to 12 pixels above it.
  Content::Current().Put("sprites/signs.json", R"({"frames": {
      "static": {"rect": [0, 0, 64, 32], "pivot": [32, 32]},
      "board": {"rect": [0, 0, 64, 32], "pivot": [32, 32], "words": [[8, 20, 48, 8]]}}})");
  const auto camera = Spawn<Camera>();
  const struct {
    std::string name;
    std::function<void(SpriteRenderer&)> shows;
  } kCases[] = {
      {"after it was enabled", [](SpriteRenderer& board) { board.sprite = Asset<Sprite>("signs/board"); }},
      {"tiled",
       [](SpriteRenderer& board) {
         board.sprite = Asset<Sprite>("signs/board");
         board.drawMode = DrawMode::Tiled;
         board.size = {8, 0};
       }},
      {"sliced",
       [](SpriteRenderer& board) {
         board.sprite = Asset<Sprite>("signs/board");
         board.drawMode = DrawMode::Sliced;
         board.size = {8, 2};
       }},
      {"turned",
       [](SpriteRenderer& board) {
         board.sprite = Asset<Sprite>("signs/board");
         board.object.SetRotation(180);
       }},
  };
  for (const auto& [name, shows] : kCases) {
    Object& board = Object::Create("board");
    board.SetActive(false);
    const auto renderer = board.Add<SpriteRenderer>();
    renderer->sprite = Asset<Sprite>("signs/static");
    board.SetActive(true);
    Object& hint = Object::Create("hint");
    hint.SetPosition({0, name == "turned" ? -0.75f : 0.25f});
    hint.Add<Canvas>()->space = CanvasSpace::World;
    const auto box = hint.Add<Box>();
    box->size = {40, 16};
    box->pivot = {0.5f, 0};
    const auto text = Object::Create("words", &hint).Add<Text>();
    text->text = "aaaa";
    text->color = kWhite;
    Step();
    shows(*renderer);
    Step();
    const float lettering = camera->WorldToScreen({0, name == "turned" ? -0.25f : 0.75f}).y;
    EXPECT_GT(ScreenRectOf(hint).y, lettering) << name;
    board.Destroy();
    hint.Destroy();
    Step();
  }
}

// A waymark or an arrow in the world is kept clear as painted words are, but for the interface that belongs to it.
TEST_F(InterfaceTest, AWorldCanvasMakesWayForAMarkerButNotForItsOwn) {
  Content::Current().Put("fonts/Default.glyphs", "a 1 ####\n");
  Content::Current().Put("sprites/marks.json", R"({"frames": {"arrow": {"rect": [0, 0, 16, 16], "pivot": [8, 16]}}})");
  const auto camera = Spawn<Camera>();
  Object& arrow = Object::Create("arrow");
  arrow.Add<SpriteRenderer>()->sprite = Asset<Sprite>("marks/arrow");
  arrow.Add<KeptClear>();
  const auto hint = [&](Object* parent) -> Object& {
    Object& object = Object::Create("hint", parent);
    object.SetPosition({0, 0.25f});
    object.Add<Canvas>()->space = CanvasSpace::World;
    const auto box = object.Add<Box>();
    box->size = {40, 16};
    box->pivot = {0.5f, 0};
    const auto text = Object::Create("words", &object).Add<Text>();
    text->text = "aaaa";
    text->color = kWhite;
    return object;
  };
  Object& own = hint(&arrow);
  Step();
  EXPECT_EQ(ScreenRectOf(own).y, camera->WorldToScreen({0, 0.25f}).y) << "its own key stays beside it";
  own.Destroy();
  Object& other = hint(nullptr);
  Step();
  EXPECT_GT(ScreenRectOf(other).y, camera->WorldToScreen({0, 1}).y) << "another hint goes above it";
}

// A marker and its own key are one prompt: when the key makes way for painted words, the marker is drawn as far aside
// with it, read from the picture by the red of the marker and the white of the key.
TEST_F(InterfaceTest, AMarkerIsDrawnAsideWithItsOwnInterface) {
  Content::Current().Put("fonts/Default.glyphs", "a 1 ####\n");
  PutSheet("marks", {{"arrow", std::vector<std::string>(8, "rrrrrrrr")}});
  const auto camera = Spawn<Camera>();
  Object& arrow = Object::Create("arrow");
  arrow.SetPosition({-0.625f, 0.25f});
  const auto renderer = arrow.Add<SpriteRenderer>();
  renderer->sprite = Asset<Sprite>("marks/arrow");
  renderer->material = Material::Unlit;
  arrow.Add<KeptClear>();
  Object& key = Object::Create("key", &arrow);
  key.SetLocalPosition({0.625f, 0});
  key.Add<Canvas>()->space = CanvasSpace::World;
  key.Add<Box>()->size = {24, 16};
  const auto text = Object::Create("words", &key).Add<Text>();
  text->text = "aaaa";
  text->color = kWhite;
  // The topmost row of the picture that has a pixel of the marker, and of the key.
  const auto tops = [&] {
    host.Step();
    const Texture picture = host.Picture();
    int marker = -1, words = -1;
    for (int y = picture.Size().y - 1; y >= 0; --y) {
      for (int x = 0; x < picture.Size().x; ++x) {
        const Pixel pixel = picture.At(x, y);
        if (pixel.r > 200 && pixel.g < 60 && pixel.b < 60) marker = y;
        if (pixel.r > 200 && pixel.g > 200 && pixel.b > 200) words = y;
      }
    }
    return std::pair(marker, words);
  };
  const auto [marker, words] = tops();
  ASSERT_GE(marker, 0);
  ASSERT_GE(words, 0);

  // A board lettered where both stand, from 0.25 to 0.75 above the origin.
  PutLetteredBoard();
  Content::Current().Put("sprites/signs.png", Texture({64, 32}).ToPng());
  Object& board = Object::Create("board");
  board.SetActive(false);
  board.Add<SpriteRenderer>()->sprite = Asset<Sprite>("signs/board");
  board.SetActive(true);
  const auto [markerAside, wordsAside] = tops();
  EXPECT_LT(wordsAside, words - 10) << "the key makes way";
  EXPECT_NEAR(markerAside - wordsAside, marker - words, 2)
      << "the marker stands " << markerAside << " and its key " << wordsAside << ", where they stood at " << marker
      << " and " << words;

  board.Destroy();
  const auto [markerBack, wordsBack] = tops();
  EXPECT_EQ(std::pair(markerBack, wordsBack), std::pair(marker, words)) << "both back where they belong";

  // A marker that points down, as the arrow at the head of a flight, makes way downwards first, towards what it marks,
  // rather than up beyond words from a little below it to far above it, such as a string of lamps over the flight.
  renderer->flipY = true;
  Content::Current().Put(
      "sprites/strip.json",
      R"({"frames": {"lamps": {"rect": [0, 0, 64, 64], "pivot": [32, 64], "words": [[8, 20, 48, 40]]}}})");
  Content::Current().Put("sprites/strip.png", Texture({64, 64}).ToPng());
  Object& strip = Object::Create("strip");
  strip.SetActive(false);
  strip.Add<SpriteRenderer>()->sprite = Asset<Sprite>("strip/lamps");
  strip.SetActive(true);
  const auto [markerBelow, wordsBelow] = tops();
  EXPECT_GT(wordsBelow, words) << "the key went up from " << words << " to " << wordsBelow << ", not down";
  const float lampsEnd = camera->WorldToScreen({0, 0.25f}).y;
  EXPECT_GT(wordsBelow, host.Picture().Size().y - lampsEnd) << "the key lies below the lamps";
  EXPECT_NEAR(markerBelow - wordsBelow, marker - words, 2)
      << "the marker stands " << markerBelow << " and its key " << wordsBelow << ", where they stood at " << marker
      << " and " << words;
}

// A face is read as words are: a hint over a figure's head makes way for it, and so does a marker with its own key,
// which is drawn aside with it; a figure without a face to keep clear keeps nothing off.
TEST_F(InterfaceTest, TheInterfaceInTheWorldMakesWayForAFace) {
  Content::Current().Put("fonts/Default.glyphs", "a 1 ####\n");
  Content::Current().Put("sprites/people.json", R"({"frames": {"idle": {"rect": [0, 0, 16, 32], "pivot": [8, 32]}}})");
  Content::Current().Put("sprites/marks.json", R"({"frames": {"arrow": {"rect": [0, 0, 16, 8], "pivot": [8, 8]}}})");
  const auto camera = Spawn<Camera>();
  // The top of its head at the origin, its feet two below.
  Object& figure = Object::Create("figure");
  figure.SetPosition({0, -2});
  figure.Add<SpriteRenderer>()->sprite = Asset<Sprite>("people/idle");
  const auto face = figure.Add<Face>();
  const auto hint = [&](Object* parent, Vec2 at) -> Object& {
    Object& object = Object::Create("hint", parent);
    object.SetPosition(at);
    object.Add<Canvas>()->space = CanvasSpace::World;
    const auto box = object.Add<Box>();
    box->size = {24, 8};
    box->pivot = {0.5f, 0};
    const auto text = Object::Create("words", &object).Add<Text>();
    text->text = "aaaa";
    text->color = kWhite;
    return object;
  };
  Object& over = hint(nullptr, {0, -0.25f});
  face->SetEnabled(false);
  Step();
  EXPECT_EQ(ScreenRectOf(over).y, camera->WorldToScreen({0, -0.25f}).y) << "nothing to keep clear";
  face->SetEnabled(true);
  Step();
  ASSERT_TRUE(face->Drawn());
  EXPECT_GE(ScreenRectOf(over).y, camera->WorldToScreen({0, face->Drawn()->Max().y}).y) << "the hint lies on the face";
  over.Destroy();

  Object& arrow = Object::Create("arrow");
  arrow.SetPosition({0, -0.25f});
  const auto marker = arrow.Add<SpriteRenderer>();
  marker->sprite = Asset<Sprite>("marks/arrow");
  arrow.Add<KeptClear>();
  hint(&arrow, {0.625f, -0.25f});
  Step();
  EXPECT_FALSE(marker->Bounds().Overlaps(*face->Drawn()))
      << "the marker lies on the face, aside by " << marker->aside.y;

  // Pointing down, as the arrow at the head of a flight, under lamps that shut the way up: it goes down as far as the
  // face and stands beside it there, rather than on the body below; with no room beside the face, it goes on down.
  marker->flipY = true;
  Content::Current().Put(
      "sprites/room.json",
      R"({"frames": {"lamps": {"rect": [0, 0, 64, 400], "pivot": [32, 400], "words": [[0, 0, 64, 400]]},
                     "shelves": {"rect": [0, 0, 96, 4], "pivot": [48, 4], "words": [[0, 0, 38, 4], [66, 0, 30, 4]]}}})");
  Content::Current().Put("sprites/room.png", Texture({96, 400}).ToPng());
  Object::Create("lamps").Add<SpriteRenderer>()->sprite = Asset<Sprite>("room/lamps");
  Step();
  const Rect faceDrawn = *face->Drawn();
  EXPECT_FALSE(marker->Bounds().Overlaps(faceDrawn)) << "on the face, aside by " << marker->aside.y;
  EXPECT_TRUE(marker->Bounds().x >= faceDrawn.Max().x || marker->Bounds().Max().x <= faceDrawn.x)
      << "beside the face, aside by " << marker->aside.x;

  // Shelves to either side, at the height of the face, with no room for the arrow between them and it.
  Object& shelves = Object::Create("shelves");
  shelves.SetPosition({0, -0.5625f});
  shelves.Add<SpriteRenderer>()->sprite = Asset<Sprite>("room/shelves");
  Step();
  EXPECT_LE(marker->Bounds().Max().y, faceDrawn.y) << "below the face, aside by " << marker->aside.y;
  EXPECT_EQ(marker->aside.x, 0);
}

// The rule is part of the world: one made as any program makes it, with nothing asked of it, keeps its interface off
// painted words from its first frame.
TEST(KeepOffWordsTest, EveryWorldKeepsItsInterfaceOffPaintedWords) {
  const TemporaryFolder folder;
  World world({.dataDirectory = folder.path});
  HeadlessHost host{{1280, 720}};
  Content::Current().Put("fonts/Default.glyphs", "a 1 ####\n");
  PutLetteredBoard();
  const auto camera = Object::Create("camera").Add<Camera>();
  Object::Create("board").Add<SpriteRenderer>()->sprite = Asset<Sprite>("signs/board");
  Object& hint = Object::Create("hint");
  hint.SetPosition({0, 0.25f});
  hint.Add<Canvas>()->space = CanvasSpace::World;
  hint.Add<Box>()->size = {40, 16};
  const auto text = Object::Create("words", &hint).Add<Text>();
  text->text = "aaaa";
  text->color = kWhite;
  host.Step();
  EXPECT_GT(ScreenRectOf(hint).y, camera->WorldToScreen({0, 0.75f}).y) << "the hint lies on the words";
}

TEST_F(InterfaceTest, FillMaskAndFadesReachThePicture) {
  Object& mask = AddBox(canvas, Anchor::BottomLeft, {100, 10});
  mask.Add<Mask>();
  mask.Add<CanvasGroup>()->alpha = 0.5f;
  const auto bar = AddBox(mask, Anchor::BottomLeft, {100, 20}).Add<Image>();
  bar->fillAmount = 0.5f;
  bar->CrossFadeAlpha(0, 1, true);
  Time::SetScale(0);
  host.Step(30);

  const Texture picture = host.Picture();
  EXPECT_NEAR(picture.At(99, 700).r, 64, 2);
  EXPECT_EQ(picture.At(100, 700).r, 0);
  EXPECT_EQ(picture.At(99, 699).r, 0);
}

TEST_F(InterfaceTest, AClockwiseFillSweepsFromTwelveOClockAndShowsFromItsFirstStep) {
  // 40 by 40 about the middle of the screen, at a pixel to a unit.
  const auto ring = AddBox(canvas, Anchor::Centre, {40, 40}).Add<Image>();
  ring->fillOrigin = FillOrigin::Clockwise;
  const auto lit = [&](int left, int top, int width, int height) {
    const Texture picture = host.Picture();
    int count = 0;
    for (int y = top; y < top + height; ++y) {
      for (int x = left; x < left + width; ++x) count += picture.At(x, y).r > 0;
    }
    return count;
  };
  ring->fillAmount = 1.f / 60;
  host.Step();
  EXPECT_GT(lit(640, 340, 4, 2), 0) << "a sixtieth lights the top, just right of the middle";
  EXPECT_EQ(lit(620, 340, 20, 40) + lit(640, 360, 20, 20), 0);

  ring->fillAmount = 0.25f;
  host.Step();
  EXPECT_EQ(lit(640, 340, 20, 20), 400) << "a quarter fills the top right";
  EXPECT_EQ(lit(620, 340, 20, 40) + lit(640, 360, 20, 20), 0);

  ring->fillAmount = 0.75f;
  host.Step();
  EXPECT_EQ(lit(620, 340, 40, 40) - lit(620, 340, 20, 20), 1200) << "three quarters leave the top left";
}

TEST_F(InterfaceTest, ASliderFollowsFingerAndKeysAndAFieldErasesWholeCharacters) {
  const auto slider = AddBox(canvas, Anchor::Centre, {100, 20}).Add<Slider>();
  host.Tap({590, 360});
  EXPECT_NEAR(slider->Value(), 0.25, 0.01);
  EventSystem::Current().Move(MoveDirection::Right);
  EXPECT_NEAR(slider->Value(), 0.35, 0.01);

  const auto field = AddBox(canvas, Anchor::Top, {100, 20}).Add<TextField>();
  field->Select();
  host.Post(TextEvent{"café"});
  host.Step();
  host.Press(Key::Backspace);
  EXPECT_EQ(field->text, "caf");
}

}  // namespace
}  // namespace engine
