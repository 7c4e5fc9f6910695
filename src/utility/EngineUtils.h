// Helpers over the engine: lookups that also see what is switched off, the pixel grid, and interface colours.
#pragma once

#include "Game.h"

namespace engine {
class Graphic;
}

namespace sorvane::EngineUtils {

template <class T>
std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = true) {
  return FindAll<T>(includeInactive ? Search::IncludeInactive : Search::ActiveOnly);
}

template <class T>
Ref<T> FindObjectOfType(bool includeInactive = true) {
  return Find<T>(includeInactive ? Search::IncludeInactive : Search::ActiveOnly);
}

/// To the nearest pixel of the native picture, halves to the even neighbour.
inline Vec2 SnapToGrid(Vec2 v) {
  constexpr float kPixelsPerUnit = 16;
  return Vec2{RoundHalfEven(v.x * kPixelsPerUnit), RoundHalfEven(v.y * kPixelsPerUnit)} / kPixelsPerUnit;
}

inline void SnapToGrid(Object& object) { object.SetPosition(SnapToGrid(object.Position())); }

inline bool IsGrayscale(Color color) {
  constexpr float kGreatestSpread = 0.1f;
  const auto [least, most] = std::minmax({color.r, color.g, color.b});
  return most - least < kGreatestSpread;
}

/// A cross-fade from a known state: one to a visible alpha always starts from invisible.
void CrossFadeAlphaFixed(Graphic& img, float alpha, float duration, bool ignoreTimeScale);

Graphic& ChangeAlpha(Graphic& g, float newAlpha);

}  // namespace sorvane::EngineUtils
