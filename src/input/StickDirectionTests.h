// The shared thresholds for reading a stick as a direction.
#pragma once

#include "Game.h"

namespace sorvane::StickDirectionTests {

inline constexpr float kMoveThreshold = 0.5f;
inline constexpr float kThresholdX = 0.01f;
inline constexpr float kThresholdY = 0.15f;

inline bool IsMoveUpPerformed(float value) { return value >= kMoveThreshold; }
inline bool IsMoveDownPerformed(float value) { return value <= -kMoveThreshold; }
inline bool IsMoveLeftPerformed(float value) { return value <= -kMoveThreshold; }
inline bool IsMoveRightPerformed(float value) { return value >= kMoveThreshold; }

// In menus, up and down win over left and right.
inline bool IsNavigateUpPerformed(Vec2 v) { return v.y > kThresholdY; }
inline bool IsNavigateDownPerformed(Vec2 v) { return v.y < -kThresholdY; }
inline bool IsNavigateLeftPerformed(Vec2 v) { return std::abs(v.y) <= kThresholdY && v.x <= -kThresholdX; }
inline bool IsNavigateRightPerformed(Vec2 v) { return std::abs(v.y) <= kThresholdY && v.x >= kThresholdX; }

}  // namespace sorvane::StickDirectionTests
