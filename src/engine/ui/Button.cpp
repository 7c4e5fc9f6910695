/*
 * Leads submits and pointer clicks into Click, each behind its own check, since Click makes none.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Describe(Type<Button>& type) {
  type.Base<Selectable>();
  type.Field("ignoresSubmit", &Button::ignoresSubmit);
  type.Field("onClick", &Button::onClick);
  type.Method("Click", &Button::Click);
}

void Button::Click() {
  for (const Callback& callback : onClick) callback();
  OnClick();
}

void Button::OnSubmit() {
  if (!ignoresSubmit && IsInteractable()) Click();
}

// Takes no notice of ignoresSubmit, which bars keys and gamepads alone.
void Button::OnPointerClick(const PointerEvent& /*pointer*/) {
  if (IsInteractable()) Click();
}

}  // namespace engine
