/*
 * Draws small scenes on a screen of 6 by 4 pixels and compares the result letter by letter. The
 * fixture puts a sheet of tiny sprites in place and sets the camera so that one texel covers one
 * pixel; Show places a sprite, and Rows draws the scene and turns the picture into strings, top
 * row first. The origin lies at the middle of the screen, so a sprite of two by two texels shown
 * there covers columns 2 and 3 of rows 1 and 2. The test of lighting reads pixel values instead,
 * as shades have no letter.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light2D.h"
#include "engine/graphics/Lighting.h"
#include "engine/graphics/Reflection.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/VideoPlayer.h"
#include "engine/host/HeadlessHost.h"
#include "support/Pictures.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr float kTexel = 1 / kDefaultPixelsPerUnit;

/// A screen of 6 by 4 pixels, each of them one texel.
class DrawingTest : public WorldTest {
 protected:
  DrawingTest() {
    // The size is half the height of the view: 2 texels each way make the 4 rows.
    camera->orthographicSize = 2 * kTexel;
    PutSheet("test", {{"flag", {"rg", "b "}}, {"white", {"ww", "ww"}}, {"grey", {"hh", "hh"}}});
  }

  Ref<SpriteRenderer> Show(const std::string& frame, Vec2 texels = {0, 0}) {
    const auto renderer = Spawn<SpriteRenderer>();
    renderer->sprite = Asset<Sprite>("test/" + frame);
    renderer->SetPosition(texels * kTexel);
    return renderer;
  }

  Ref<Light2D> Ambient(float brightness) {
    const auto light = Spawn<Light2D>();
    light->type = LightType::Global;
    light->intensity = brightness;
    return light;
  }

  std::vector<std::string> Rows() {
    const Texture picture = host.Picture();
    // A question mark survives where no letter's colour matches exactly, so an unexpected shade
    // fails the comparison instead of passing for background.
    std::vector<std::string> rows(picture.Size().y, std::string(picture.Size().x, '?'));
    for (int y = 0; y < picture.Size().y; ++y) {
      for (int x = 0; x < picture.Size().x; ++x) {
        for (const char letter : std::string_view("rgbwh.")) {
          if (picture.At(x, y) == PixelOf(letter)) rows[y][x] = letter;
        }
      }
    }
    return rows;
  }

  HeadlessHost host{{6, 4}};
  Ref<Camera> camera = Spawn<Camera>();
};

TEST_F(DrawingTest, PicturesDecodedWhileTheSceneIsBuiltAreTheOnesDrawn) {
  PutSheet("other", {{"blue", {"bb", "bb"}}});
  PutSheet("gone", {{"white", {"ww", "ww"}}});
  // As a scene's loader does: the sprite is set before its object wakes.
  const auto enable = [](const std::string& sprite, Vec2 texels) {
    Object& object = Object::Create();
    object.SetActive(false);
    const auto renderer = object.Add<SpriteRenderer>();
    renderer->sprite = Asset<Sprite>(sprite);
    renderer->SetPosition(texels * kTexel);
    object.SetActive(true);
    return renderer;
  };
  Texture::SetDecodingAhead(true);
  enable("test/flag", {-2, 1});
  enable("other/blue", {2, 1});
  // One that is put away before the first frame leaves nothing behind.
  enable("gone/white", {0, 0})->object.SetActive(false);
  Texture::SetDecodingAhead(false);
  EXPECT_THAT(Rows(), ElementsAre("rg..bb", "b...bb", "......", "......"));
}

TEST_F(DrawingTest, SpritesFlipTurnAndAreCutAtTheEdge) {
  Show("flag", {-3, 1})->flipX = true;
  // A quarter turn anticlockwise: the g of the top right moves to the top left, r to the bottom
  // left and b to the bottom right.
  Show("flag", {0, 1})->object.SetRotation(90);
  Show("flag", {2, -1})->flipY = true;
  EXPECT_THAT(Rows(), ElementsAre("r.g...", "b.rb..", "....b.", "....rg"));
}

TEST_F(DrawingTest, TheLayerDecidesBeforeTheOrder) {
  const auto flag = Show("flag"), white = Show("white");
  flag->sortingOrder = 1;
  EXPECT_EQ(Rows()[1], "..rg..");
  flag->sortingLayer = "MG/middle";
  EXPECT_EQ(Rows()[1], "..ww..");
  white->SetEnabled(false);
  EXPECT_EQ(Rows()[1], "..rg..");
}

TEST_F(DrawingTest, TilesRepeatFromTheBottomLeftAndAMaskCutsThem) {
  // The half texel puts the edges of an area of 5 by 3 on whole pixels: across, it runs from -0.5
  // - 2.5 = -3 to 2, which is columns 0 to 4.
  const auto tiles = Show("flag", {-0.5f, -0.5f});
  tiles->drawMode = DrawMode::Tiled;
  tiles->size = Vec2(5, 3) * kTexel;
  EXPECT_THAT(Rows(), ElementsAre("......", "b.b.b.", "rgrgr.", "b.b.b."));

  // The area is relative to the object: its x runs from -2 to 1, columns 1 to 3, and its y from -1
  // to 0, row 2.
  tiles->object.Add<SpriteMask>()->area = Rect::Around({0, 0}, Vec2(3, 1) * kTexel);
  EXPECT_THAT(Rows(), ElementsAre("......", "......", ".grg..", "......"));
}

TEST_F(DrawingTest, AnOutlineRimsTheShapeAndAPaletteSwapRecoloursOneRendererOnly) {
  const auto flag = Show("flag", {-1, 0});
  Show("flag", {2, -1});
  flag->outline = kWhite;
  PaletteSwap swap{};
  // Only the red texel meets this entry and turns grey; green and blue fall on entries left at
  // zero and keep their colours.
  swap[255] = PixelOf('h');
  flag->SetPaletteSwap(swap);
  EXPECT_THAT(Rows(), ElementsAre(".ww...", "whgw..", "wbw.rg", ".w..b."));
}

TEST_F(DrawingTest, LightAddsToTheAmbientColourAndSparesWhatIsUnlit) {
  const auto wall = Show("grey", {-2, 1});
  Show("grey", {2, 1});
  Show("grey", {2, -1})->material = Material::Unlit;
  Show("grey", {-2, -1})->sortingLayer = "Overlay";
  const auto ambient = Ambient(0.25f);
  const auto lamp = Spawn<Light2D>();
  lamp->SetPosition(Vec2(-2, 0) * kTexel);
  lamp->intensity = 0.5f;
  lamp->innerRadius = 2 * kTexel;
  lamp->outerRadius = 2.5f * kTexel;

  const Texture picture = host.Picture();
  // Grey is 128. Ambient and lamp add up to 0.75 here, which gives 96; the far sprite has the
  // ambient 0.25 alone, which gives 32.
  EXPECT_NEAR(picture.At(0, 0).r, 96, 3);
  EXPECT_NEAR(picture.At(5, 0).r, 32, 1);
  EXPECT_EQ(picture.At(5, 3).r, 128);
  EXPECT_EQ(picture.At(0, 3).r, 128);

  wall->sortingLayer = "BG/far";
  // On this layer the lamp adds only about 0.1 instead of 0.5: 128 * 0.35 is about 45.
  EXPECT_NEAR(host.Picture().At(0, 0).r, 45, 4);

  // Beyond white, what is lit goes no brighter than its own colours: the white is laid over the picture by whoever
  // shows such a light.
  EXPECT_EQ(Overexposure(), 0);
  ambient->intensity = 2;
  EXPECT_FLOAT_EQ(Overexposure(), 0.5f);
  ambient->intensity = 3;
  EXPECT_FLOAT_EQ(Overexposure(), 1);
  EXPECT_EQ(host.Picture().At(5, 0).r, 128);
}

TEST_F(DrawingTest, ARenderTextureReachesTheScreenThroughACameraWithAStage) {
  const auto picture = Spawn<RenderTexture>();
  picture->size = {4, 4};
  picture->object.SetLocalScale({4, 4});
  camera->targetTexture = picture;
  camera->background = kWhite;
  const auto screenCamera = Spawn<Camera>();
  screenCamera->orthographicSize = 2;
  screenCamera->stage = picture->object;

  Show("flag", {0, 1});
  const auto puddle = Spawn<Reflection>();
  puddle->color.a = 1;
  puddle->ripple = 0;
  const auto rows = Rows();
  EXPECT_THAT(std::span(rows).first(3), ElementsAre(".wrgw.", ".wbww.", ".wbww."));
}

TEST_F(DrawingTest, ScreenAndWorldPointsConvertBothWays) {
  const HeadlessHost wide({1280, 720});
  camera->SetPosition({10, 2});
  camera->object.Add<PixelPerfectCamera>()->assetsPixelsPerUnit = 8;
  // One unit takes 32 pixels here, and y counts upwards: (640 + 32, 360 + 32).
  EXPECT_EQ(camera->WorldToScreen({11, 3}), Vec2(672, 392));
  EXPECT_EQ(camera->ScreenToWorld({0, 0}), Vec2(-10, -9.25f));
}

TEST_F(DrawingTest, AVideoShowsItsFramesInTurnAndHoldsTheLast) {
  PutSheet("film", {{"frame.0", {"rr", "rr"}}, {"frame.1", {"gg", "gg"}}});
  const auto video = Show("white")->object.Add<VideoPlayer>();
  video->clip = Asset<SpriteSheet>("film");
  video->Play();
  EXPECT_EQ(Rows()[1], "..rr..");
  StepSeconds(1);
  EXPECT_EQ(Rows()[1], "..gg..");
  EXPECT_FALSE(video->IsPlaying());
}

TEST_F(DrawingTest, AMissingSpriteIsReportedOnceAndDrawsNothing) {
  Show("absent");
  Rows();
  // The second picture in a row, so that a report per frame would show up as two.
  EXPECT_THAT(Rows(), testing::Each("......"));
  EXPECT_THAT(log.TakeProblems(), ElementsAre(testing::HasSubstr("test/absent")));
}

}  // namespace
}  // namespace engine
