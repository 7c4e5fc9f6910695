/*
 * Computes fades on demand: CrossFadeAlpha records the start, the target and the clock, and
 * CrossFadeFactor interpolates from that record whenever a colour is asked for.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Time.h"
#include "engine/ui/Pen.h"

namespace engine {
namespace {

float Now(bool unscaled) { return unscaled ? Time::UnscaledNow() : Time::Now(); }

}  // namespace

void Graphic::Describe(Type<Graphic>& type) {
  type.Field("color", &Graphic::color);
  type.Field("focusColor", &Graphic::focusColor);
  type.Field("blocksPointer", &Graphic::blocksPointer);
}

// The present factor is read before the record is replaced, so a fade begun during another carries
// on from there.
void Graphic::CrossFadeAlpha(float target, float seconds, bool ignoreTimeScale) {
  fade_ = {CrossFadeFactor(), target, Now(ignoreTimeScale), seconds, ignoreTimeScale};
}

float Graphic::CrossFadeFactor() const {
  return fade_.seconds > 0 ? Lerp(fade_.from, fade_.to, (Now(fade_.unscaled) - fade_.start) / fade_.seconds) : fade_.to;
}

Color Graphic::ShownColor(const Pen& pen) const {
  return (pen.focused ? focusColor.value_or(color) : color).WithAlpha(color.a * CrossFadeFactor());
}

}  // namespace engine
