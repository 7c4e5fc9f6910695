/*
 * Small display components that turn an object every frame, put a canvas at the highest order, or
 * load fonts on creation.
 */
#include "effects/DisplayComponents.h"

#include "engine/ui/Canvas.h"

namespace sorvane {

void rotation::Describe(Type<rotation>& type) {
  type.Field("zRotation", &rotation::zRotation);
  type.Method("clickOn", &rotation::clickOn);
  type.Method("clickOff", &rotation::clickOff);
}

void rotation::clickOn() { StartRoutine(rotate()); }

Routine rotation::rotate() {
  while (true) {
    // A delta of zero skips the turn. The step is per frame: zRotation 3 at time scale 0.5 adds
    // 1.5 degrees.
    if (Time::Delta() > 0)
      object.SetLocalRotation(std::fmod(object.LocalRotation() + zRotation * Time::Scale(), 360.f));
    co_await NextFrame();
  }
}

void CustomRenderQueue::OnCreated() {
  object.Add<Canvas>([](Canvas& canvas) { canvas.order = std::numeric_limits<int>::max(); });
}

void FontFix::Describe(Type<FontFix>& type) { type.Field("fonts", &FontFix::fonts); }

void FontFix::OnCreated() {
  for (const auto& font : fonts) font.Get();
}

}  // namespace sorvane
