/*
 * Registers the fields of Box, Stack and Grid under their names; the layout functions in
 * Arrange.cpp read those fields directly, so the classes need no code beyond this.
 */
#include "engine/ui/Box.h"

namespace engine {

void Box::Describe(Type<Box>& type) {
  type.Field("anchor", &Box::anchor);
  type.Field("size", &Box::size);
  type.Field("margin", &Box::margin);
  type.Field("fit", &Box::fit);
  type.Field("maxWidth", &Box::maxWidth);
  type.Field("pivot", &Box::pivot);
  type.Field("grow", &Box::grow);
  type.Field("floating", &Box::floating);
}

void Stack::Describe(Type<Stack>& type) {
  type.Field("horizontal", &Stack::horizontal);
  type.Field("reversed", &Stack::reversed);
  type.Field("spacing", &Stack::spacing);
  type.Field("padding", &Stack::padding);
  type.Field("justify", &Stack::justify);
}

void Grid::Describe(Type<Grid>& type) {
  // Layout counts anything below 1 as 1, which keeps its divisions valid.
  type.Field("columns", &Grid::columns);
  type.Field("cell", &Grid::cell);
  type.Field("spacing", &Grid::spacing);
  type.Field("padding", &Grid::padding);
}

}  // namespace engine
