#include "engine/graphics/SdlPainter.h"
#include "support/OffscreenPainters.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

constexpr Vec2i kScreen{160, 120};
constexpr int kSquare = Texture::kCoverageSquare;

/// 44 by 30 texels, so that the last squares are cut, each texel of its own colour. By squares from the top left: an
/// opaque block of two by two, a translucent one, a clear one with an island of nine texels, a block with holes below
/// the opaque one, and an opaque corner of cut squares; everything else is clear.
Texture Picture() {
  Texture made({44, 30});
  const auto pixels = made.Edit();
  for (int y = 0; y < made.Size().y; ++y) {
    for (int x = 0; x < made.Size().x; ++x) {
      const auto alpha = [&]() -> std::uint8_t {
        if (x < 2 * kSquare) return y < 2 * kSquare || (x + y) % 3 != 0 ? 255 : 0;
        if (x < 3 * kSquare && y < kSquare) return 128;
        if (x >= 28 && x < 31 && y >= 10 && y < 13) return 255;
        return x >= 5 * kSquare && y >= 3 * kSquare ? 255 : 0;
      }();
      pixels[y * made.Size().x + x] = {static_cast<std::uint8_t>(5 * x), static_cast<std::uint8_t>(8 * y), 40, alpha};
    }
  }
  // As a picture read from a file, which knows which of its squares show.
  return Texture::FromPng(made.ToPng());
}

struct Part {
  std::string_view name;
  Rect texels;
};

struct Placement {
  std::string_view name;
  Vec2 corner;
  Vec2 scale;
};

struct Stroke {
  std::string_view name;
  Brush brush;
};

class SdlPainterTest : public WorldTest {};

/// Each part of the picture is drawn at each placement with each brush, on the screen, through a clip and into a
/// render texture, and the shortcuts must change no pixel of it.
TEST_F(SdlPainterTest, TheShortcutsWithoutAGraphicsCardChangeNoPixel) {
  std::string whyNot;
  const auto painters = OffscreenPainters::Open(kScreen, whyNot);
  if (!painters) GTEST_SKIP() << whyNot;
  const Texture picture = Picture();
  ASSERT_NE(picture.Coverages(), nullptr);

  constexpr Part kParts[] = {
      {"the whole", {0, 0, 44, 30}},
      {"the opaque block", {0, 0, 16, 16}},
      {"the island and what is clear around it", {24, 8, 16, 16}},
      {"the island, not on the squares", {26, 9, 13, 11}},
      {"the translucent square", {16, 0, 8, 8}},
      {"a clear square", {32, 0, 8, 8}},
      {"the holes", {0, 16, 16, 14}},
      {"the cut corner", {36, 20, 8, 10}},
      // As a nine-slice drawing whose borders shrink cuts a picture: the edges round inwards.
      {"the island, cut between texels", {24.55f, 8.55f, 15, 15}},
      {"the cut corner, cut between texels", {36.3f, 20.3f, 6.15f, 5.15f}},
  };
  constexpr Placement kPlacements[] = {
      {"texel for pixel", {20, 10}, {1, 1}},
      {"doubled", {17, 9}, {2, 2}},
      {"three times, between pixels", {11.3f, 6.7f}, {3, 3}},
      {"four and a half times", {3.6f, 2.2f}, {4.5f, 4.5f}},
      {"six times", {-4.4f, -3.3f}, {6, 6}},
      {"six times, on whole pixels", {2, 1}, {6, 6}},
      {"halved", {31.5f, 20.5f}, {0.5f, 0.5f}},
      {"stretched", {2.2f, 30.7f}, {3.25f, 1.5f}},
      {"over the left and top edges", {-25.6f, -17.4f}, {3, 3}},
      {"over the right and bottom edges", {130.6f, 95.4f}, {4, 4}},
  };
  const Stroke strokes[] = {
      {"plain", {kWhite}},
      {"flipped across", {kWhite, Blend::Alpha, true}},
      {"flipped upside down", {kWhite, Blend::Alpha, false, true}},
      {"flipped both ways", {kWhite, Blend::Alpha, true, true}},
      {"tinted and translucent", {{1, 0.5f, 0.25f, 0.5f}}},
      {"tinted, flipped across", {{0.5f, 1, 0.75f, 1}, Blend::Alpha, true}},
      {"added", {{1, 1, 1, 0.75f}, Blend::Add}},
      {"added, flipped both ways", {kWhite, Blend::Add, true, true}},
  };
  const auto draw = [&](Painter& painter, const Rect& source, const Rect& destination, const Brush& brush,
                        std::string_view where) {
    if (where == "on the screen") return painter.Draw(picture, source, destination, brush);
    if (where == "through a clip") {
      const Painter::ClipScope clip(painter, {15.5f, 12.5f, 70, 50});
      return painter.Draw(picture, source, destination, brush);
    }
    // As a camera draws a scene into its render texture, which the screen camera enlarges.
    const Surface surface{1, kScreen / 2};
    {
      const Painter::TargetScope target(painter, surface);
      painter.Fill(painter.VisibleArea(), {0.9f, 0.8f, 0.1f, 1}, Blend::Replace);
      painter.Draw(picture, source, Rect::FromCorners(destination.Min() / 2.f, destination.Max() / 2.f), brush);
    }
    painter.Draw(surface, Rect::FromCorners({0, 0}, surface.size), Rect::FromCorners({0, 0}, kScreen),
                 {.blend = Blend::Replace});
  };

  for (const std::string_view where : {"on the screen", "through a clip", "into a render texture"}) {
    for (const auto& [part, source] : kParts) {
      for (const auto& [placement, corner, scale] : kPlacements) {
        for (const auto& [stroke, brush] : strokes) {
          const Rect destination = Rect::FromCorners(corner, corner + source.Size() * scale);
          EXPECT_EQ(painters->Differences([&](Painter& painter) { draw(painter, source, destination, brush, where); }),
                    "")
              << part << ", " << placement << ", " << stroke << ", " << where;
        }
      }
    }
  }
}

}  // namespace
}  // namespace engine
