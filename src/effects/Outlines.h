// The one-pixel rim around what can be used: white while it is the player's target, and in a colour that tells its
// state while highlight mode is on.
#pragma once

#include "Game.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace sorvane {

class Outlines : public Component {
 public:
  enum class HighlightOutlineColor {
    UsedInvestigatable,
    NewInvestigatable,
    IsInteractable,
    HasDialogLeft,
    HasNoDialogLeft
  };

  void SetHighlightOutlineColor(HighlightOutlineColor color);
  void ToggleInteractableInvestigatableOutlines(bool activate);
  /// Never highlights what is hidden or has its collider off.
  void ToggleHighlightModeOutlines(bool activate);

 private:
  void OnCreated() override;
  void OnUpdate() override;
  bool OutlinesPossible() const;
  void Show();

  Ref<SpriteRenderer> srOriginal;
  std::optional<Color> outlineColor;
  bool bHighlightOutlinesActive = false;
  bool bInteractableOutlinesActive = false;
};

}  // namespace sorvane
