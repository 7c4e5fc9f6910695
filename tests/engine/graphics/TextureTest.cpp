#include "engine/graphics/SdlPainter.h"
#include "support/Pictures.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class TextureTest : public WorldTest {
 protected:
  TextureTest() { PutSheet("test", {{"flag", {"rg", "b "}}}); }

  /// A painter over a picture in memory, as a window's painter that lets uploaded pixels go.
  struct Canvas {
    SdlPtr<SDL_Surface> surface =
        Own(SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32), "make a picture");
    SdlPainter painter{Own(SDL_CreateSoftwareRenderer(surface.get()), "draw in memory"), {.releasesUploaded = true}};

    Texture DrawnWith(const Texture& texture) {
      painter.ForgetUnused();
      painter.Fill(painter.VisibleArea(), {0, 0, 0, 1}, Blend::Replace);
      painter.Draw(texture, Rect{0, 0, 2, 2}, Rect{0, 0, 2, 2}, {});
      Texture picture = painter.Capture();
      painter.Present();
      return picture;
    }
  };
};

TEST_F(TextureTest, APictureLoadedByNameReadsItsPixelsAgainAfterLettingThemGo) {
  const auto loaded = Texture::Load("test");
  const std::vector<Pixel> pixels(loaded->Pixels().begin(), loaded->Pixels().end());
  loaded->ReleasePixels();
  EXPECT_FALSE(loaded->HoldsPixels());
  EXPECT_TRUE(std::ranges::equal(loaded->Pixels(), pixels));
  EXPECT_TRUE(loaded->HoldsPixels());

  Texture made({2, 2});
  made.Edit()[0] = PixelOf('r');
  made.ReleasePixels();
  EXPECT_TRUE(made.HoldsPixels()) << "nothing could give its pixels back";
  EXPECT_EQ(made.At(0, 0), PixelOf('r'));
}

TEST_F(TextureTest, APictureReadFromAFileKnowsWhichOfItsSquaresShow) {
  using enum Texture::Coverage;
  constexpr int kSquare = Texture::kCoverageSquare;
  // Squares from the top left: clear, opaque, opaque but for one faint texel, clear but for one texel; and a cut row.
  Texture made({2 * kSquare, 2 * kSquare + 1});
  const auto pixels = made.Edit();
  const auto set = [&](int x, int y, Pixel pixel) { pixels[y * made.Size().x + x] = pixel; };
  for (int y = 0; y < 2 * kSquare; ++y) {
    for (int x = 0; x < 2 * kSquare; ++x) set(x, y, (x >= kSquare) == (y < kSquare) ? PixelOf('r') : Pixel{});
  }
  set(3, kSquare + 4, {255, 0, 0, 128});
  set(kSquare + 5, kSquare + 2, PixelOf('g'));
  for (int x = 0; x < 2 * kSquare; ++x) set(x, 2 * kSquare, PixelOf('b'));

  const Texture read = Texture::FromPng(made.ToPng());
  ASSERT_NE(read.Coverages(), nullptr);
  EXPECT_EQ(*read.Coverages(), (std::vector{None, All, Some, Some, All, All}));
  EXPECT_EQ(made.Coverages(), nullptr) << "drawn in code";
}

TEST_F(TextureTest, AWindowKeepsAnUploadedPictureForAsLongAsItLives) {
  Canvas canvas;
  const auto loaded = Texture::Load("test");
  const Texture first = canvas.DrawnWith(*loaded);
  EXPECT_FALSE(loaded->HoldsPixels());

  // Long unused, it is drawn from the device, not read again.
  PutSheet("test", {{"flag", {"bb", "bb"}}});
  StepSeconds(5);
  const Texture again = canvas.DrawnWith(*loaded);
  EXPECT_FALSE(loaded->HoldsPixels());
  EXPECT_TRUE(std::ranges::equal(again.Pixels(), first.Pixels()));
  EXPECT_EQ(first.At(0, 0), PixelOf('r'));

  // A picture made in code keeps its pixels, and its upload follows its changes.
  Texture made({2, 2});
  made.Edit()[0] = PixelOf('g');
  EXPECT_EQ(canvas.DrawnWith(made).At(0, 0), PixelOf('g'));
  made.Edit()[0] = PixelOf('b');
  EXPECT_EQ(canvas.DrawnWith(made).At(0, 0), PixelOf('b'));
}

}  // namespace
}  // namespace engine
