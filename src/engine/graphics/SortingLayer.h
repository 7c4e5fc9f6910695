// The named depths of the picture. Back to front: Sky, BG/far, BG/middle, BG/near, MG/veryback, MG/backwall, MG/back,
// MG/middlewall, MG/middle, Default, MG/front, FG/back, FG/front, Overlay. No light or ambient colour reaches Overlay.
#pragma once

#include <compare>

#include "engine/core/ValueType.h"

namespace engine {

class SortingLayer {
 public:
  SortingLayer();
  /// The name of a group, such as "FG", stands for its rearmost layer. Throws std::invalid_argument.
  SortingLayer(std::string_view name);
  SortingLayer(const std::string& name) : SortingLayer(std::string_view(name)) {}
  SortingLayer(const char* name) : SortingLayer(std::string_view(name)) {}
  static std::optional<SortingLayer> Parse(std::string_view name);

  std::string_view Name() const;
  auto operator<=>(const SortingLayer&) const = default;

 private:
  explicit SortingLayer(std::ptrdiff_t depth) : depth_(static_cast<int>(depth)) {}

  int depth_;
};

template <>
struct ValueTraits<SortingLayer> {
  static ValueType Make();
};

}  // namespace engine
