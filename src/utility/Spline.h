// The children of an object as a numbered list of positions: the targets of characters, crowds and the camera.
#pragma once

#include "Game.h"

namespace sorvane {

class Spline : public Component {
 public:
  enum class Mode { ChildIndex, ChildName };

  static void Describe(Type<Spline>& type) { type.Field("orderBy", &Spline::orderBy); }

  /// Where that knot is now. Throws std::out_of_range.
  Vec2 operator[](int index) const { return GetKnot(index)->Position(); }
  Ref<Object> GetKnot(int index) const;
  int KnotCount() const { return static_cast<int>(knots.size()); }

  Mode orderBy = Mode::ChildIndex;

 protected:
  void OnCreated() override;

  std::vector<Ref<Object>> knots;
};

}  // namespace sorvane
