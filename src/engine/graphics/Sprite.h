// A sprite is a rectangle of a sheet, named "SHEET/frame". A sheet is sprites/SHEET.png and sprites/SHEET.json:
//
//   {"pixelsPerUnit": 16,
//    "frames": {"walk.0": {"rect": [x, y, width, height], "pivot": [x, y], "border": [left, top, right, bottom],
//                          "words": [[x, y, width, height], ...]}}}
//
// All in pixels, y down. The pivot is the point that lies on the object's position, measured from the frame's top left
// corner; it defaults to the centre. The border marks the edges that a nine-slice drawing does not stretch. The words
// are where the picture is lettered, from the frame's top left corner, so that the interface can keep off them. Only
// "frames" and "rect" are required. A sheet's name may hold slashes, a frame's may not.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/graphics/Texture.h"

namespace engine {

inline constexpr float kDefaultPixelsPerUnit = 16;

struct Border {
  float left = 0, top = 0, right = 0, bottom = 0;

  bool operator==(const Border&) const = default;
};

struct Sprite {
  static bool Exists(std::string_view name);
  static std::shared_ptr<const Sprite> Load(std::string_view name);

  /// In pixels.
  Vec2 Size() const { return rect.Size(); }
  /// In world units around the pivot, y up.
  Rect Bounds() const;

  Asset<Texture> texture;
  Rect rect;
  Vec2 pivot;
  Border border;
  /// In pixels, y down from the top left corner.
  std::vector<Rect> words;
  float pixelsPerUnit = kDefaultPixelsPerUnit;
};

struct SpriteSheet {
  static bool Exists(std::string_view name);
  static std::shared_ptr<const SpriteSheet> Load(std::string_view name);

  /// The frames "name.0", "name.1" and so on; failing those, the one frame "name"; failing that, none.
  std::vector<Asset<Sprite>> Sequence(std::string_view name) const;

  std::map<std::string, Asset<Sprite>, std::less<>> frames;
};

}  // namespace engine
