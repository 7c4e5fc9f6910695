/*
 * Turns moves and drags into a value from 0 to 1, all through SetValue, which keeps the fill image
 * in step.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

namespace engine {

void Slider::Describe(Type<Slider>& type) {
  type.Base<Selectable>();
  type.Field("fill", &Slider::fill);
  type.Field("value", &Slider::value_);
}

void Slider::SetValue(float value) {
  const float before = std::exchange(value_, Clamp01(value));
  if (fill) fill->fillAmount = value_;
  // Compared after clamping, so pushing on at either end tells nobody.
  if (value_ != before) OnValueChanged(value_);
}

void Slider::OnMove(MoveDirection direction) {
  constexpr float kStep = 0.1f;
  if (direction == MoveDirection::Up || direction == MoveDirection::Down) return Selectable::OnMove(direction);
  if (IsInteractable()) SetValue(value_ + (direction == MoveDirection::Right ? kStep : -kStep));
}

void Slider::OnPointerDown(const PointerEvent& pointer) {
  Selectable::OnPointerDown(pointer);
  OnDrag(pointer);
}

void Slider::OnDrag(const PointerEvent& pointer) {
  const Rect track = ScreenRectOf(fill ? fill->object : object);
  // With the track from 100 to 300, a pointer at 150 gives 0.25; beyond the ends, SetValue clamps.
  if (IsInteractable() && track.width > 0) SetValue((pointer.position.x - track.x) / track.width);
}

}  // namespace engine
