/*
 * Swaps the id of the neighbouring text for its device variant, whenever that text updates or the
 * input device changes.
 */
#include "localization/InputPromptUiText.h"

#include "engine/input/Input.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizedUiText.h"

namespace sorvane {

std::string InputPromptUiText::AppendSuffix(std::string_view strRefId, InputDeviceType device,
                                            const LocalizationManager& localization) {
  const std::string variant = std::string(strRefId) + InputDeviceTypes::PromptStrRefIdSuffix(device);
  // A variant that only the default locale defines counts as well, because just Error is rejected.
  if (localization.ProbeString(variant) != LookupResult::Error) return variant;
  if (device == InputDeviceType::GamepadPs || device == InputDeviceType::GamepadSwitch) {
    // Recurses once at most, as Xbox does not enter this branch. On a Switch pad "prompt.talk"
    // tries "prompt.talk@sw", then "prompt.talk@xb", then stays plain.
    return AppendSuffix(strRefId, InputDeviceType::GamepadXbox, localization);
  }
  return std::string(strRefId);
}

void InputPromptUiText::OnCreated() {
  localizationManager = Find<LocalizationManager>();
  localizedUiText = Get<LocalizedUiText>();
  localizedUiText->OnTextUpdated.Subscribe(this, [this](const std::string&) { UpdatePromptText(); });
  Input::OnDeviceChanged.Subscribe(this, [this](InputDevice) { UpdatePromptText(); });
}

void InputPromptUiText::UpdatePromptText() {
  const std::string& shown = localizedUiText->StrRefId();
  if (shown.empty()) return;
  // The old suffix must go first, or "prompt.talk@km" would be probed as "prompt.talk@km@xb".
  const std::string wanted = AppendSuffix(RemoveSuffix(shown), InputDeviceTypes::Current(), *localizationManager);
  // The update calls back here, and finds nothing left to change.
  if (wanted != shown) localizedUiText->UpdateText(wanted);
}

}  // namespace sorvane
