// Sits beside a LocalizedUiText that names a control, and keeps it on the variant for the device in the player's hands.
#pragma once

#include "Game.h"
#include "localization/InputDeviceType.h"

namespace sorvane {

class LocalizationManager;
class LocalizedUiText;

class InputPromptUiText : public Component {
 public:
  /// The id's variant for that device if there is one; for a gamepad, else the Xbox one; else the id itself.
  static std::string AppendSuffix(std::string_view strRefId, InputDeviceType device,
                                  const LocalizationManager& localization);
  /// The same for the current device.
  static std::string CheckForInputRelatedTextVariationsAndAppendSuffixIfNeeded(
      std::string_view strRefId, const LocalizationManager& localization) {
    return AppendSuffix(strRefId, InputDeviceTypes::Current(), localization);
  }
  static std::string_view RemoveSuffix(std::string_view strRefId) {
    return strRefId.substr(0, strRefId.find(InputDeviceTypes::PromptDelimiter));
  }

 private:
  void OnCreated() override;
  void OnStarted() override { UpdatePromptText(); }
  void UpdatePromptText();

  Ref<LocalizationManager> localizationManager;
  Ref<LocalizedUiText> localizedUiText;
};

}  // namespace sorvane
