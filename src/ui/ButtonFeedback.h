// Small companions of a button that answer the selection or the pointer with a sound, a sprite or a description.
#pragma once

#include "Game.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Listeners.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace sorvane {

class LocalizedUiText;

class ButtonSelection : public Component, public SelectionListener {
 public:
  static void Describe(Type<ButtonSelection>& type);

  Ref<AudioSource> selectAudio;

  void OnSelect() override;
};

class ListButtonHover : public Component, public HoverListener {
 public:
  static void Describe(Type<ListButtonHover>& type);

  bool BIsSelected = false;

  void startHover();
  void stopHover();
  void OnPointerEnter() override;
  void OnPointerExit() override;

 private:
  Asset<Sprite> spriteBackground{"UI/list-button-bg"};
  Asset<Sprite> spriteHover{"UI/list-button-bg-hover"};
  Asset<Sprite> spriteSelected{"UI/list-button-selected"};
};

/// What a menu's shared description line says of this button: a string id or, without one, a literal text.
class DescriptionOnSelect : public Component {
 public:
  static void Describe(Type<DescriptionOnSelect>& type);

  std::string strRefId, literalText;
  Ref<LocalizedUiText> textField;

  void ShowDescription();
};

}  // namespace sorvane
