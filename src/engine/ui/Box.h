// Where an object of the interface lies within its parent. The object's local position is the offset from the anchor
// (y up), and its local scale grows it about the pivot. An object without a box fills its parent.
#pragma once

#include "engine/core/Component.h"

namespace engine {

/// The point of the parent that a box hangs on, or the edge or middle line that it stretches along.
enum class Anchor {
  Centre,
  Top,
  Bottom,
  Left,
  Right,
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight,
  Fill,
  TopEdge,
  BottomEdge,
  LeftEdge,
  RightEdge,
  Row,
  Column,
};

/// Which sides of a box take the size of its text, image or stacked children.
enum class Fit { None, Width, Height, Both };

/// Left, top, right, bottom.
using Insets = std::array<float, 4>;

class Box : public Component {
 public:
  static void Describe(Type<Box>& type);

  Anchor anchor = Anchor::Centre;
  /// Ignored along an axis that stretches; the least size along one that fits.
  Vec2 size;
  /// Kept free on the stretched sides.
  Insets margin{};
  Fit fit = Fit::None;
  /// A fitted width stops here, and text wraps. 0 sets no limit.
  float maxWidth = 0;
  /// The point of the box that lies on the anchor, from (0, 0) at the bottom left to (1, 1). By default, its like.
  std::optional<Vec2> pivot;
  /// In a stack: its share of the room left over.
  float grow = 0;
  /// Placed by its anchor even within a stack or grid.
  bool floating = false;
};

/// Lines up the active children from the top, or from the left. Across the line each follows its own anchor; a child
/// without a box is as long as its content and as broad as the stack.
class Stack : public Component {
 public:
  static void Describe(Type<Stack>& type);

  bool horizontal = false;
  /// The last child comes first.
  bool reversed = false;
  float spacing = 0;
  Insets padding{};
  /// Where the children go if they leave room: 0 at the start, 0.5 in the middle, 1 at the end.
  float justify = 0;
};

/// Puts the active children into equal cells, row by row from the top left.
class Grid : public Component {
 public:
  static void Describe(Type<Grid>& type);

  int columns = 1;
  Vec2 cell{32, 32};
  Vec2 spacing;
  Insets padding{};
};

}  // namespace engine
