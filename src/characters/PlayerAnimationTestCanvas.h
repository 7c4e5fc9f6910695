// A developers' panel with one button for each of the player's animations.
#pragma once

#include "Game.h"

namespace sorvane {

class CharacterAnimation;

class PlayerAnimationTestCanvas : public Component {
 public:
  static void Describe(Type<PlayerAnimationTestCanvas>& type);

  /// `anim` is an action's name in code. Both throw std::out_of_range for one that has no button.
  void TriggerAnimationWithoutWait(CharacterAnimation& pa, std::string_view anim);
  void TriggerAnimationWithWait(CharacterAnimation& pa, std::string_view anim);

  Asset<Template> buttonTemplate;
  /// Whether the buttons are those of the one-shot actions or those of the loops.
  bool toWaitOrNotToWait = false;

 private:
  using Trigger = void (PlayerAnimationTestCanvas::*)(CharacterAnimation&, std::string_view);

  void OnCreated() override;
  void AddButton(std::string_view anim, Trigger trigger);
};

}  // namespace sorvane
