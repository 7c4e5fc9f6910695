// Floats an icon over the player's head while something in reach can be used.
#pragma once

#include "Game.h"

namespace engine {
class Text;
}

namespace sorvane {

class WSPrompt;

/// What a prompt in the world says: its key, and the words beside it if it has any. A hint's words name their hint,
/// which tells what they are about.
class PromptWords : public Component {
 public:
  static void Describe(Type<PromptWords>& type);

  Ref<Text> key, action;
  Ref<WSPrompt> hint;
};

class PromptIcon : public Component {
 public:
  /// The template of the icon that shows from the next frame on.
  void ChangePromptIcon(std::string strNewPromptIconName);
  const std::string& PromptIconName() const { return strPromptIconName; }
  /// The next frame may show it again.
  void DestroyPromptIcon();

  /// Interactables set this while their interaction runs.
  bool BOnGoingInteraction = false;
  /// Something in reach can be used now, whether the icon or a hint in the world that says the same shows it.
  bool BVisible = false;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnLateUpdate() override;

  std::string strPromptIconName = "PromptIcon E";
  Ref<Object> goPromptIcon;
};

}  // namespace sorvane
