/*
 * Collects the object's children once, at creation, as knots numbered from 0.
 */
#include "utility/Spline.h"

namespace sorvane {

void Spline::OnCreated() {
  knots.assign(object.Children().begin(), object.Children().end());
  // Names compare as text, so "10" comes before "2"; children of equal name keep their order.
  if (orderBy == Mode::ChildName) std::ranges::stable_sort(knots, {}, [](const auto& knot) { return knot->Name(); });
}

Ref<Object> Spline::GetKnot(int index) const {
  if (index < 0 || index >= KnotCount())
    throw std::out_of_range(fmt::format("{} has no knot {}", object.Path(), index));
  return knots[index];
}

}  // namespace sorvane
