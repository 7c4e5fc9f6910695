// A control that is clicked, tapped or confirmed.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  static void Describe(Type<Button>& type);

  /// The calls that content binds; they run ahead of OnClick.
  std::vector<Callback> onClick;
  Event<> OnClick;
  /// Only a pointer clicks it: for a button that keys and gamepads have to hold.
  bool ignoresSubmit = false;

  /// Raises the click, interactable or not.
  void Click();

  void OnSubmit() override;
  void OnPointerClick(const PointerEvent& pointer) override;
};

}  // namespace engine
