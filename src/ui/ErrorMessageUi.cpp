#include "ui/ErrorMessageUi.h"

#include "engine/audio/Audio.h"
#include "engine/ui/Text.h"
#include "input/InputScopes.h"
#include "persistence/SavegameManager.h"
#include "scenes/SceneHandler.h"
#include "scenes/TestingVariables.h"
#include "ui/Labels.h"

namespace sorvane {

namespace {

constexpr std::string_view kMessages = "ui.error.messages.";

/// By SavegameAction.
constexpr std::string_view kActionFragments[] = {"default", "default", "detect", "load-settings", "default", "load-sg", "create-sg", "delete-sg", "write-sg", "write-settings", "load-settings"};

/// By ErrorCode.
constexpr std::string_view kReasonFragments[] = {"unknown-error", "access-denied", "data-corrupt", "file-missing", "out-of-space", "our-fault", "invalid-version", "invalid-version"};

/// The first fragment stands in for a value beyond the table.
template <class Key>
std::string FragmentId(std::string_view kind, std::span<const std::string_view> fragments, Key key) {
  const auto index = static_cast<std::size_t>(key);
  return fmt::format("{}{}-fragment.{}", kMessages, kind, fragments[index < fragments.size() ? index : 0]);
}

std::string Message(std::string_view name) { return Localized(fmt::format("{}{}", kMessages, name)); }

bool HoldsInputScope() { return std::ranges::count(InputScopes::StackContents(), InputScope::ErrorMsg) > 0; }

bool IsSwitchingScene() { return SceneHandler::Instance() && SceneHandler::Instance()->IsSwitching(); }

}  // namespace

void ErrorMessageUi::Describe(Type<ErrorMessageUi>& type) {
  type.Field("errorMessagePanel", &ErrorMessageUi::errorMessagePanel);
  type.Field("txtErrorMessage", &ErrorMessageUi::txtErrorMessage);
  type.Method("Btn_Close", &ErrorMessageUi::Btn_Close);
}

Ref<Object> ErrorMessageUi::FindScreenBlocker() {
  const auto popUp = Find<ErrorMessageUi>(Search::IncludeInactive);
  return popUp ? popUp->object.FindChild("Screen Blocker") : nullptr;
}

std::string ErrorMessageUi::ActionToString(SavegameAction action) { return FragmentId("action", kActionFragments, action); }

std::string ErrorMessageUi::ReasonToString(ErrorCode code) { return FragmentId("reason", kReasonFragments, code); }

bool ErrorMessageUi::ShowErrorMessage(SavegameAction action, ErrorCode code) {
  switch (action) {
    case SavegameAction::LoadLastSlotIndex:
    case SavegameAction::WriteLastSlotIndex:
    case SavegameAction::LoadSettings:
    case SavegameAction::LoadMetadata:
      return false;
    case SavegameAction::DetectSavegame:
      return code == ErrorCode::UnknownError;
    case SavegameAction::DeleteSavegame:
      return code == ErrorCode::UnknownError || code == ErrorCode::AccessDenied;
    default:
      return true;
  }
}

std::string ErrorMessageUi::GetErrorMessage(SavegameAction action, ErrorCode code) {
  std::string text = fmt::format("{} {} {}\n", Message("fragment-template"), Localized(ActionToString(action)), Localized(ReasonToString(code)));
  if (ShowWarningForContinue(action)) text += Message("continue") + '\n';
  text += Message(code == ErrorCode::OurFault ? "contact-intro-our-fault" : "contact-intro") + '\n';
  return text + Message("contact-address") + '\n';
}

void ErrorMessageUi::OnCreated() {
  SavegameManager::OnWriteError.Subscribe(this, &ErrorMessageUi::OnError);
  SavegameManager::OnReadError.Subscribe(this, &ErrorMessageUi::OnError);
}

void ErrorMessageUi::OnError(int /*slotIndex*/, const SavegameManagerException& exception) {
  if (TestingVariables::Current().bSuppressSavegameErrorPopups) return;
  lastException = exception;
  if (ShowErrorMessage(exception.action, exception.code)) ShowLastError();
}

void ErrorMessageUi::ShowLastError() {
  if (TestingVariables::Current().bSuppressSavegameErrorPopups || errorMessagePanel->IsActiveSelf()) return;
  if (lastException) ShowErrorMessagePanel(*lastException);
}

void ErrorMessageUi::ShowErrorMessagePanel(const SavegameManagerException& exception) {
  ClaimInput();
  audioListenerPaused = std::exchange(Audio::Current().listenerPaused, true);
  timeScale = Time::Scale();
  Time::SetScale(0);
  SetLabel(*txtErrorMessage, GetErrorMessage(exception.action, exception.code));
  errorMessagePanel->SetActive(true);
}

void ErrorMessageUi::HideErrorMessagePanel() {
  errorMessagePanel->SetActive(false);
  Audio::Current().listenerPaused = audioListenerPaused;
  Time::SetScale(timeScale);
  if (HoldsInputScope()) InputScopes::LeaveScope(InputScope::ErrorMsg);
  if (IsSwitchingScene()) InputScopes::SetActive(false);
}

void ErrorMessageUi::OnUpdate() {
  if (errorMessagePanel->IsActiveSelf()) ClaimInput();
}

void ErrorMessageUi::ClaimInput() {
  if (!HoldsInputScope()) InputScopes::EnterScope(InputScope::ErrorMsg);
  if (IsSwitchingScene()) InputScopes::SetActive(true);
}

}  // namespace sorvane
