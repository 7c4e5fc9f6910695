/*
 * Turns a parent's size into rectangles for its direct children. ArrangeChildren first lets a
 * stack or grid place the children that it lines up, then anchors the others and adds each child's
 * rounded offset. Sizes come from functions that call each other: OwnWidth and OwnHeight ask
 * ContentSize, which for a stack asks them about its children in turn. Width is settled before
 * height, because the height of wrapped content depends on it. No result is kept between calls.
 */
#include "engine/ui/Arrange.h"

#include "engine/ui/Box.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

constexpr int kX = 0, kY = 1;
// Negative, so that it cannot be taken for a fraction from 0 to 1.
constexpr float kStretched = -1;

/// For each Anchor, its place along each axis as a fraction of the parent.
constexpr float kAnchorPlaces[][2] = {
    {.5f, .5f},
    {.5f, 1},
    {.5f, 0},
    {0, .5f},
    {1, .5f},
    {0, 1},
    {1, 1},
    {0, 0},
    {1, 0},  // points
    {kStretched, kStretched},
    {kStretched, 1},
    {kStretched, 0},
    {0, kStretched},
    {1, kStretched},  // Fill, edges
    {kStretched, .5f},
    {.5f, kStretched},  // Row, Column
};

// The anchor's number picks the row, so the table must keep the order of the enum.
float Place(const Box* box, int axis) { return box ? kAnchorPlaces[static_cast<int>(box->anchor)][axis] : kStretched; }
bool Stretches(const Box* box, int axis) { return Place(box, axis) == kStretched; }
bool Fits(const Box* box, int axis) {
  return !box || box->fit == Fit::Both || box->fit == (axis == kX ? Fit::Width : Fit::Height);
}
bool Floats(const Box* box) { return box && box->floating; }

// With y up, the low corner is left and bottom, which are entries 0 and 3.
Vec2 LowSides(const Insets& insets) { return {insets[0], insets[3]}; }
Vec2 BothSides(const Insets& insets) { return {insets[0] + insets[2], insets[1] + insets[3]}; }
Insets MarginOf(const Box* box) { return box ? box->margin : Insets{}; }

// By default a box hangs by its matching point: TopRight by its own top right corner. A stretched
// axis has no such point and takes the middle.
Vec2 Pivot(const Box* box) {
  if (box && box->pivot) return *box->pivot;
  return {Stretches(box, kX) ? .5f : Place(box, kX), Stretches(box, kY) ? .5f : Place(box, kY)};
}

struct Child {
  const Object* object;
  const Box* box;
  Vec2 size;
};

/// The children that a stack or grid lines up.
std::vector<Child> ChildrenInLine(const Object& parent, const Object* also = nullptr) {
  std::vector<Child> children;
  for (const Object* child : parent.Children()) {
    if (!child->IsActiveSelf() && child != also) continue;
    if (const Box* box = child->Get<Box>().Get(); !Floats(box)) children.push_back({child, box, {}});
  }
  return children;
}

// Declared ahead because it and OwnWidth call each other, down through nested stacks.
Vec2 ContentSize(const Object& object, float width);

/// The width that the object takes if nothing stretches it; `limit` is 0 for none.
float OwnWidth(const Object& object, const Box* box, float limit) {
  // The box cannot be null here, since Fits is true without one.
  if (!Fits(box, kX)) return box->size.x;
  if (box && box->maxWidth > 0) limit = box->maxWidth;
  return std::max(box ? box->size.x : 0, ContentSize(object, limit).x);
}

float OwnHeight(const Object& object, const Box* box, float width) {
  return std::max(box ? box->size.y : 0, Fits(box, kY) ? ContentSize(object, width).y : 0);
}

// Starting one spacing below zero cancels the one after the last child: three children of 20 with
// a spacing of 5 make -5 + 75 = 70.
float TotalLength(const std::vector<Child>& children, const Stack& stack) {
  float total = children.empty() ? 0 : -stack.spacing;
  for (const Child& child : children) total += child.size[stack.horizontal ? kX : kY] + stack.spacing;
  return total;
}

/// Shares out what the children leave of the room among those that grow.
void Grow(std::vector<Child>& children, const Stack& stack, float room) {
  float shares = 0;
  for (const Child& child : children) shares += child.box ? child.box->grow : 0;
  const float spare = room - TotalLength(children, stack);
  // Without shares the division below would be by zero; without spare room the children keep their
  // sizes and are not shrunk.
  if (shares <= 0 || spare <= 0) return;
  for (Child& child : children) {
    // Rounding down keeps whole units and may leave some over: 10 spare units among three equal
    // shares give 3 each.
    if (child.box) child.size[stack.horizontal ? kX : kY] += std::floor(spare * child.box->grow / shares);
  }
}

/// Gives every child of a stack its size within an inner width. Unless `final`, the stack is only being measured and
/// nothing is stretched.
void SizeChildren(std::vector<Child>& children, const Stack& stack, float width, bool final) {
  for (Child& child : children) {
    const float room = std::max(0.f, width - BothSides(MarginOf(child.box)).x);
    if (stack.horizontal) {
      // A growing child starts from its box size, not its content, so that the shares decide the
      // rest. With no width to share, it is measured like the others.
      const bool takesWhatIsLeft = width > 0 && child.box && child.box->grow > 0;
      child.size.x = takesWhatIsLeft ? child.box->size.x : OwnWidth(*child.object, child.box, room);
    } else if (Stretches(child.box, kX) && width > 0 && (final || !Fits(child.box, kX))) {
      child.size.x = room;
    } else {
      child.size.x = OwnWidth(*child.object, child.box, room);
    }
  }
  // A row must grow before heights are taken, since a wider child may need fewer lines. A column
  // grows in ArrangeStack, once its height is known.
  if (stack.horizontal) Grow(children, stack, width);
  for (Child& child : children) child.size.y = OwnHeight(*child.object, child.box, child.size.x);
}

Vec2 ContentSize(const Object& object, float width) {
  if (const auto stack = object.Get<Stack>()) {
    auto children = ChildrenInLine(object);
    SizeChildren(children, *stack, width > 0 ? width - BothSides(stack->padding).x : 0, false);
    const int across = stack->horizontal ? kY : kX;
    Vec2 size;
    size[1 - across] = TotalLength(children, *stack);
    for (const Child& child : children) size[across] = std::max(size[across], child.size[across]);
    return size + BothSides(stack->padding);
  }
  // Seven children in 3 columns need (7 + 2) / 3 = 3 rows. Three cells of 32 with a spacing of 4
  // measure 3 * 36 - 4 = 104. With no children the height would be minus one spacing, hence the
  // floor at 0.
  if (const auto grid = object.Get<Grid>()) {
    const int columns = std::max(1, grid->columns);
    const Vec2 cells(columns, (std::ssize(ChildrenInLine(object)) + columns - 1) / columns);
    return glm::max(cells * (grid->cell + grid->spacing) - grid->spacing, 0.f) + BothSides(grid->padding);
  }
  const auto graphic = object.Get<Graphic>();
  return graphic ? graphic->PreferredSize(width) : Vec2{};
}

/// Where a box of that length starts along one axis of its parent.
float Start(const Box* box, int axis, float length, float parentLength) {
  if (Stretches(box, axis)) return LowSides(MarginOf(box))[axis];
  return std::floor(Place(box, axis) * parentLength - Pivot(box)[axis] * length);
}

// Takes the children by value, since it reverses and resizes them.
void ArrangeStack(std::vector<Child> children, const Stack& stack, Vec2 size, std::vector<Arranged>& arranged) {
  const int along = stack.horizontal ? kX : kY, across = 1 - along;
  const Vec2 inner = size - BothSides(stack.padding);
  if (stack.reversed) std::ranges::reverse(children);
  SizeChildren(children, stack, inner.x, true);
  if (!stack.horizontal) Grow(children, stack, inner.y);

  // With 100 units inside, 70 taken and a justify of 0.5, the first child starts 15 in.
  float used = std::floor(stack.justify * (inner[along] - TotalLength(children, stack)));
  for (Child& child : children) {
    if (Stretches(child.box, across)) child.size[across] = inner[across] - BothSides(MarginOf(child.box))[across];
    Vec2 corner;
    // Columns run down while y runs up: in 100 units, a first child 20 high has its bottom at 80.
    corner[along] = stack.horizontal ? used : inner.y - used - child.size.y;
    corner[across] = Start(child.box, across, child.size[across], inner[across]);
    corner += LowSides(stack.padding);
    arranged.push_back({child.object, Rect::FromCorners(corner, corner + child.size)});
    used += child.size[along] + stack.spacing;
  }
}

void ArrangeGrid(const std::vector<Child>& children, const Grid& grid, Vec2 size, std::vector<Arranged>& arranged) {
  // The low corner of the top left cell: a height of 100 with a padding of 4 and cells of 32 gives
  // y = 64.
  const Vec2 first(grid.padding[0], size.y - grid.padding[1] - grid.cell.y);
  const int columns = std::max(1, grid.columns);
  for (int i = 0; i < std::ssize(children); ++i) {
    // In 3 columns, child 4 lands in column 1, one row down.
    const Vec2 corner = first + Vec2(i % columns, -(i / columns)) * (grid.cell + grid.spacing);
    arranged.push_back({children[i].object, Rect::FromCorners(corner, corner + grid.cell)});
  }
}

}  // namespace

Vec2 PivotOf(const Object& object) { return Pivot(object.Get<Box>().Get()); }

Rect Anchored(const Object& object, Vec2 parentSize) {
  const Box* box = object.Get<Box>().Get();
  const Vec2 room = parentSize - BothSides(MarginOf(box));
  const float width = Stretches(box, kX) ? room.x : OwnWidth(object, box, 0);
  const float height = Stretches(box, kY) ? room.y : OwnHeight(object, box, width);
  return {Start(box, kX, width, parentSize.x), Start(box, kY, height, parentSize.y), width, height};
}

std::vector<Arranged> ArrangeChildren(const Object& parent, Vec2 size, const Object* also) {
  std::vector<Arranged> inLine;
  if (const auto stack = parent.Get<Stack>()) {
    ArrangeStack(ChildrenInLine(parent, also), *stack, size, inLine);
  } else if (const auto grid = parent.Get<Grid>()) {
    ArrangeGrid(ChildrenInLine(parent, also), *grid, size, inLine);
  }

  std::vector<Arranged> arranged;
  // The result follows the order of the children, even for a reversed stack. A floating child is
  // not found in the line and is anchored instead.
  for (const Object* child : parent.Children()) {
    if (!child->IsActiveSelf() && child != also) continue;
    const auto lined = std::ranges::find(inLine, child, &Arranged::object);
    Rect rect = lined != inLine.end() ? lined->rect : Anchored(*child, size);
    rect.x += std::round(child->LocalPosition().x);
    rect.y += std::round(child->LocalPosition().y);
    arranged.push_back({child, rect});
  }
  return arranged;
}

Rect ArrangeChild(const Object& parent, Vec2 size, const Object& child) {
  // In a line, a child's place depends on those before it.
  if (parent.Get<Stack>() || parent.Get<Grid>()) {
    const auto arranged = ArrangeChildren(parent, size, &child);
    // The child must belong to the parent. Passing it as `also` then makes sure that it is found,
    // active or not.
    return std::ranges::find(arranged, &child, &Arranged::object)->rect;
  }
  // Must stay in step with the unlined case in ArrangeChildren.
  Rect rect = Anchored(child, size);
  rect.x += std::round(child.LocalPosition().x);
  rect.y += std::round(child.LocalPosition().y);
  return rect;
}

}  // namespace engine
