/*
 * Sets a graphic's colour alpha directly, and starts cross-fades from a known state.
 */
#include "utility/EngineUtils.h"

#include "engine/ui/Graphic.h"

namespace sorvane {

void EngineUtils::CrossFadeAlphaFixed(Graphic& img, float alpha, float duration, bool ignoreTimeScale) {
  ChangeAlpha(img, 1);
  // A fade to 0 skips this, or there would be nothing left to fade.
  if (alpha > 0) img.CrossFadeAlpha(0, 0, true);
  img.CrossFadeAlpha(alpha, duration, ignoreTimeScale);
}

Graphic& EngineUtils::ChangeAlpha(Graphic& g, float newAlpha) {
  g.color.a = newAlpha;
  return g;
}

}  // namespace sorvane
