// The points along which a crowd is evacuated. A knot whose name begins with a word like "L3" belongs to that floor.
#pragma once

#include "utility/Spline.h"

namespace sorvane {

class ExtraTargets : public Spline {
 public:
  static std::optional<int> ParseLevel(std::string_view name);

  /// In the order of the knots.
  std::vector<Ref<Object>> GetTargetsForLevel(int level) const;
  std::vector<Vec2> GetTargetPositionsForLevel(int level) const;

 private:
  void OnCreated() override;

  std::map<int, std::vector<Ref<Object>>> targetsPerLevel;
};

}  // namespace sorvane
