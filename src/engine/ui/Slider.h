// A value from 0 to 1 shown by how far an image is filled. Not interactable, it is a progress bar.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Image;

class Slider : public Selectable, public DragListener {
 public:
  static void Describe(Type<Slider>& type);

  Ref<Image> fill;
  Event<float> OnValueChanged;

  float Value() const { return value_; }
  /// Clamped.
  void SetValue(float value);

  void OnMove(MoveDirection direction) override;
  void OnPointerDown(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;

 protected:
  void OnCreated() override { SetValue(value_); }

 private:
  float value_ = 0;
};

}  // namespace engine
