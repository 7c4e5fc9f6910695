/*
 * Puts the state of one savegame slot on its button: label, description, delete button, problem
 * marker and language flag. Each public Mark method first goes through Mark, which resets the
 * shared parts, and then sets its own texts. Texts are given either by id or, for an occupied
 * slot, as finished text with dates and progress filled in.
 */
#include "ui/SavegameSlotButton.h"

#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/LocalizedUiText.h"
#include "persistence/GameMetadata.h"
#include "ui/ButtonFeedback.h"
#include "ui/Labels.h"

namespace sorvane {

void FlagIcon::Describe(Type<FlagIcon>& type) {
  type.Field("americanFlag", &FlagIcon::americanFlag);
  type.Field("germanFlag", &FlagIcon::germanFlag);
  type.Field("chineseFlag", &FlagIcon::chineseFlag);
  type.Field("coreanFlag", &FlagIcon::coreanFlag);
  type.Field("japaneseFlag", &FlagIcon::japaneseFlag);
  type.Field("russianFlag", &FlagIcon::russianFlag);
  type.Field("malaysianFlag", &FlagIcon::malaysianFlag);
  type.Field("traditionalChineseFlag", &FlagIcon::traditionalChineseFlag);
  type.Field("imageComponent", &FlagIcon::imageComponent);
}

// A known locale whose sprite was never assigned is treated like an unknown one: the icon is
// hidden. It is not shown again here, so a caller must activate it first.
void FlagIcon::SetSprite(std::string_view localeID) {
  const std::map<std::string_view, Asset<Sprite>> flags = {
      {"en_US", americanFlag}, {"de_DE", germanFlag},  {"zh_CN", chineseFlag},   {"ko_KR", coreanFlag},
      {"ja_JP", japaneseFlag}, {"ru_RU", russianFlag}, {"ms_MY", malaysianFlag}, {"zh_TW", traditionalChineseFlag},
  };
  if (const auto flag = flags.find(localeID); flag != flags.end() && flag->second) {
    imageComponent->sprite = flag->second;
  } else {
    ActivateFlagIcon(false);
  }
}

void SavegameSlotButton::Describe(Type<SavegameSlotButton>& type) {
  type.Field("txtLabel", &SavegameSlotButton::txtLabel);
  type.Field("btnSlot", &SavegameSlotButton::btnSlot);
  type.Field("btnDelete", &SavegameSlotButton::btnDelete);
  type.Field("problemMarker", &SavegameSlotButton::problemMarker);
  type.Field("descriptionTrigger", &SavegameSlotButton::descriptionTrigger);
  type.Field("flagIcon", &SavegameSlotButton::flagIcon);
}

// The problem marker is always the opposite of usable. The flag goes off for every state, and
// MarkOccupied alone brings it back. The delete button is hidden as a whole, while the slot button
// stays visible and only stops reacting.
void SavegameSlotButton::Mark(bool usable, bool deletable) {
  btnSlot->interactable = usable;
  btnDelete->object.SetActive(deletable);
  problemMarker->object.SetActive(!usable);
  flagIcon->ActivateFlagIcon(false);
}

// The only state that can be chosen but not deleted.
void SavegameSlotButton::MarkEmpty() {
  Mark(true, false);
  txtLabel->UpdateText("ui.mm.empty-save-slot-label");
  SetReferenceDescription("ui.mm.empty-save-slot-description");
}

void SavegameSlotButton::MarkIncompatible() {
  MarkError("ui.mm.incompatible-savegame-slot-label", "ui.mm.incompatible-savegame-slot-description", true);
}

// The slot cannot be chosen in this state. The caller decides whether deleting is offered as the
// way out; MarkIncompatible always offers it.
void SavegameSlotButton::MarkError(const std::string& buttonLabelStrRefId, std::string descriptionStrRefId,
                                   bool enableDeleteButton) {
  Mark(false, enableDeleteButton);
  txtLabel->UpdateText(buttonLabelStrRefId);
  SetReferenceDescription(std::move(descriptionStrRefId));
}

void SavegameSlotButton::MarkOccupied(const GameMetadata& metadata) {
  Mark(true, true);
  // Or loading the slot, which switches the language, would bring back an earlier label.
  txtLabel->ClearText();
  // The label is put together from the level's name and the progress, so it goes straight into the
  // Text component and not through an id as in the other states.
  SetLabel(*txtLabel->Get<Text>(),
           Format(Localized("ui.mm.occupied-save-slot-title-with-level-and-progress-percentage"),
                  // Where Play goes on: a story left at the credits has no scene of its own to go back to.
                  Localized(fmt::format("scenes.{}.name", metadata.StorySceneToResume())),
                  Format("{0:P0}", metadata.CalculateGameProgress())));
  // A date that could not be read is left at the default, which no savegame was made on.
  if (metadata.modified.game == DateTime()) {
    SetLiteralDescription(Localized("ui.mm.occupied-save-slot-description-undated"));
  } else if (metadata.created == DateTime()) {
    // Unknown since its date could not be read: every later save keeps it so, and the last one is known.
    SetLiteralDescription(Format(Localized("ui.mm.occupied-save-slot-description-start-unknown"), metadata.created,
                                 metadata.modified.game));
  } else {
    // Both dates are known. The text for an unknown start gets the same two arguments, so the last
    // save is the second one in either.
    SetLiteralDescription(
        Format(Localized("ui.mm.occupied-save-slot-description"), metadata.created, metadata.modified.game));
  }
  // Activated before SetSprite, which may hide it again. The other way round, a locale without a
  // flag would show whatever picture the icon had before.
  flagIcon->ActivateFlagIcon(true);
  flagIcon->SetSprite(metadata.locale ? metadata.locale->id : "");
}

// Only one of strRefId and literalText is filled at a time, and each setter clears the other.
// Otherwise a slot that was just deleted would keep the dates of its old savegame beside the new
// id.
void SavegameSlotButton::SetReferenceDescription(std::string strRefId) {
  descriptionTrigger->strRefId = std::move(strRefId);
  descriptionTrigger->literalText.clear();
}

void SavegameSlotButton::SetLiteralDescription(std::string literalDescriptionText) {
  descriptionTrigger->strRefId.clear();
  descriptionTrigger->literalText = std::move(literalDescriptionText);
}

}  // namespace sorvane
