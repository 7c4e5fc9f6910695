// One line of typed text. It takes the keyboard's characters while it has the selection.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class TextField : public Selectable {
 public:
  static void Describe(Type<TextField>& type);

  std::string text;
  /// Shows the text and the caret.
  Ref<Text> label;
  /// Enter was pressed.
  Event<const std::string&> OnEntered;

  void OnMove(MoveDirection /*direction*/) override {}

 private:
  void OnUpdate() override;
};

}  // namespace engine
