#include "engine/ui/Button.h"

namespace engine {

void Button::Describe(Type<Button>& type) {
  type.Base<Selectable>();
  type.Field("onClick", &Button::onClick);
  type.Method("Click", &Button::Click);
}

void Button::Click() {
  for (const Callback& callback : onClick) callback();
  OnClick();
}

void Button::OnSubmit() {
  if (IsInteractable()) Click();
}

void Button::OnPointerClick(const PointerEvent& /*pointer*/) { Button::OnSubmit(); }

}  // namespace engine
