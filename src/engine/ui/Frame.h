// An object's place on the screen, with all that it inherits from those above it. Drawing, pointing and the answers
// of Layout.h all walk down the tree by these, so they cannot disagree.
#pragma once

#include "engine/core/Object.h"

namespace engine {

class Selectable;

struct Frame {
  /// Nothing outside a canvas.
  static std::optional<Frame> Of(const Object& object);

  /// Of the active children, back to front, but for those that are canvases of their own.
  std::vector<Frame> Children() const;
  /// In pixels of the screen, y up.
  Rect OnScreen() const;

  const Object* object = nullptr;
  /// In canvas units, within the parent.
  Rect rect;
  /// The pixel of the bottom left corner, and pixels to a unit.
  Vec2 corner, scale;
  /// What the masks above leave of the screen.
  Rect clip;
  float alpha = 1;
  bool takesPointers = true;
  /// The nearest at or above the object.
  const Selectable* control = nullptr;

 private:
  friend class Frames;

  Frame Child(const Object& child, const Rect& place) const;
  /// Applies the object's own scale, group and control.
  void Settle();
};

/// The frames of one moment, each laid out once however many ask, for a look at many objects in which nothing moves.
class Frames {
 public:
  std::optional<Frame> Of(const Object& object);

 private:
  std::unordered_map<const Object*, std::optional<Frame>> known_;
};

Rect Intersection(const Rect& a, const Rect& b);

/// Where the world is drawn: the largest whole multiple of the native picture, in the middle of the screen.
Rect PictureArea();

/// The pixels to a canvas unit on a screen of the present size: half the picture's factor, so that the interface grows
/// with the world, also at odd factors (1.5 at 960 by 540).
float CanvasScale();

}  // namespace engine
