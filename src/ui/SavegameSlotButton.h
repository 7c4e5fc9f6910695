// One slot of the savegame menu: what it holds, and the buttons that choose and delete it.
#pragma once

#include "Game.h"
#include "engine/graphics/Sprite.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace sorvane {

class DescriptionOnSelect;
class LocalizedUiText;

struct GameMetadata;

/// The flag of a savegame's language.
class FlagIcon : public Component {
 public:
  static void Describe(Type<FlagIcon>& type);

  Asset<Sprite> americanFlag, germanFlag, chineseFlag, coreanFlag, japaneseFlag, russianFlag, malaysianFlag,
      traditionalChineseFlag;
  Ref<Image> imageComponent;

  /// Hides the icon for a locale without a flag.
  void SetSprite(std::string_view localeID);
  void ActivateFlagIcon(bool activate) { object.SetActive(activate); }
};

class SavegameSlotButton : public Component {
 public:
  static void Describe(Type<SavegameSlotButton>& type);

  Ref<LocalizedUiText> txtLabel;
  Ref<Button> btnSlot, btnDelete;
  Ref<Image> problemMarker;
  Ref<DescriptionOnSelect> descriptionTrigger;
  Ref<FlagIcon> flagIcon;

  void MarkEmpty();
  void MarkIncompatible();
  void MarkError(const std::string& buttonLabelStrRefId, std::string descriptionStrRefId, bool enableDeleteButton);
  void MarkOccupied(const GameMetadata& metadata);

 private:
  void Mark(bool usable, bool deletable);
  void SetReferenceDescription(std::string strRefId);
  void SetLiteralDescription(std::string literalDescriptionText);
};

}  // namespace sorvane
