// The two-sided cards of the clues and the glossary, and the grids that they lie in.
#pragma once

#include "Game.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Listeners.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace sorvane {

class LocalizedUiText;

/// A name on the front and a text on the back. The card's object is named after its clue or term.
class FlipClueButton : public Component, public SelectionListener {
 public:
  static void Describe(Type<FlipClueButton>& type);
  /// A new last child of the grid, front up. The texts are string ids.
  static FlipClueButton& Create(const Asset<Template>& source, Object& grid, const std::string& id,
                                const std::string& name, const std::string& text);

  void setClueButtonText(const std::string& name, const std::string& clueText);
  /// A hidden card is blank and cannot be selected.
  void SetButtonHidden();
  void UnHideButton();
  void flipSide();
  void showFrontPanel() { ShowSide(true); }
  void setNormalSprite();
  void setHighlightedSprite();
  void setSelectedSprite();
  void setHiddenSprite();
  /// How tall the card has to be for the whole of its back to show.
  float NeededHeight() const;

  void OnSelect() override;
  void OnDeselect() override { setNormalSprite(); }

 private:
  void ShowSide(bool front);

  Ref<LocalizedUiText> frontText, backText;
  Ref<Object> frontPanel, backPanel;
  Asset<Sprite> buttonNormal, buttonHighlighted, buttonSelected, buttonHidden;
  Ref<AudioSource> selectAudio, confirmAudio;
};

/// Remembers the card that was selected last below its object.
class FlipClueButtonManager : public Component {
 public:
  void DeselectCurrentlySelectedFlipClueButton();

  Ref<FlipClueButton> currentlySelectedFlipClueButton;
};

/// On a grid of cards: makes the rows tall enough for the longest text, whatever the language.
class CardRowFitter : public Component {
  void OnCreated() override;
  void OnLateUpdate() override;

  float leastHeight_ = 0;
};

/// On the cards' area: the wheel steps the selection a row up or down.
class ScrollCluesAndGlossary : public Component, public HoverListener {
 public:
  static void Describe(Type<ScrollCluesAndGlossary>& type);

  void SetMouseOnScrollField(bool over);
  void OnPointerEnter() override { bMouseOnScrollField = true; }
  void OnPointerExit() override { bMouseOnScrollField = false; }

 private:
  void OnUpdate() override;

  /// Keeps the resting pointer from taking the selection back while the cards move under it.
  Ref<Object> goRaycastBlocker;
  bool bMouseOnScrollField = false;
};

}  // namespace sorvane
