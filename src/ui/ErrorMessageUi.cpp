#include "ui/ErrorMessageUi.h"

#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "input/InputScopes.h"
#include "localization/LocalizedUiText.h"
#include "persistence/SavegameManager.h"
#include "scenes/SceneHandler.h"
#include "scenes/TestingVariables.h"
#include "ui/Labels.h"

namespace sorvane {

namespace {

bool HoldsInputScope() { return std::ranges::count(InputScopes::StackContents(), InputScope::ErrorMsg) > 0; }

bool IsSwitchingScene() { return SceneHandler::Instance() && SceneHandler::Instance()->IsSwitching(); }

}  // namespace

void ErrorMessageUi::Describe(Type<ErrorMessageUi>& type) {
  type.Field("errorMessagePanel", &ErrorMessageUi::errorMessagePanel);
  type.Field("txtTitle", &ErrorMessageUi::txtTitle);
  type.Field("txtErrorMessage", &ErrorMessageUi::txtErrorMessage);
  type.Method("Btn_Close", &ErrorMessageUi::Btn_Close);
}

Ref<Object> ErrorMessageUi::FindScreenBlocker() {
  const auto popUp = Find<ErrorMessageUi>(Search::IncludeInactive);
  return popUp ? popUp->object.FindChild("Screen Blocker") : nullptr;
}

std::string ErrorMessageUi::ActionToString(SavegameAction action) {
  switch (action) {
    using enum SavegameAction;
    case DetectSavegame: return "ui.error.messages.action-fragment.detect";
    case LoadSettings:
    case ApplySettings: return "ui.error.messages.action-fragment.load-settings";
    case LoadSavegame: return "ui.error.messages.action-fragment.load-sg";
    case CreateSavegame: return "ui.error.messages.action-fragment.create-sg";
    case DeleteSavegame: return "ui.error.messages.action-fragment.delete-sg";
    case WriteSavegame: return "ui.error.messages.action-fragment.write-sg";
    case WriteSettings: return "ui.error.messages.action-fragment.write-settings";
    default: return "ui.error.messages.action-fragment.default";
  }
}

std::string ErrorMessageUi::ReasonToString(ErrorCode code) {
  switch (code) {
    using enum ErrorCode;
    case AccessDenied: return "ui.error.messages.reason-fragment.access-denied";
    case DataCorrupt: return "ui.error.messages.reason-fragment.data-corrupt";
    case FileMissing: return "ui.error.messages.reason-fragment.file-missing";
    case OutOfSpace: return "ui.error.messages.reason-fragment.out-of-space";
    case OurFault: return "ui.error.messages.reason-fragment.our-fault";
    case UnsupportedVersion:
    case InvalidVersion: return "ui.error.messages.reason-fragment.invalid-version";
    default: return "ui.error.messages.reason-fragment.unknown-error";
  }
}

bool ErrorMessageUi::ShowErrorMessage(SavegameAction action, ErrorCode code) {
  switch (action) {
    case SavegameAction::LoadLastSlotIndex:
    case SavegameAction::WriteLastSlotIndex:
    case SavegameAction::LoadSettings:
    case SavegameAction::LoadMetadata: return false;
    case SavegameAction::DetectSavegame: return code == ErrorCode::UnknownError;
    case SavegameAction::DeleteSavegame: return code == ErrorCode::UnknownError || code == ErrorCode::AccessDenied;
    default: return true;
  }
}

std::string ErrorMessageUi::GetErrorMessage(SavegameAction action, ErrorCode code) {
  std::string text = fmt::format("{} {} {}\n", Localized("ui.error.messages.fragment-template"),
                                 Localized(ActionToString(action)), Localized(ReasonToString(code)));
  if (ShowWarningForContinue(action)) text += Localized("ui.error.messages.continue") + '\n';
  text += Localized(code == ErrorCode::OurFault ? "ui.error.messages.contact-intro-our-fault"
                                                : "ui.error.messages.contact-intro") +
          '\n';
  return text + Localized("ui.error.messages.contact-address") + '\n';
}

void ErrorMessageUi::ShowUnreadableFile(std::string_view keptAs) {
  if (TestingVariables::Current().bSuppressSavegameErrorPopups || errorMessagePanel->IsActiveSelf()) return;
  ShowErrorMessagePanel(
      fmt::format("{}\n{}\n{}\n", Format(Localized("ui.error.messages.unreadable-file"), std::string(keptAs)),
                  Localized("ui.error.messages.unreadable-folder"), Localized("ui.error.messages.contact-address")));
}

void ErrorMessageUi::ShowFailedSwitch(FailedSwitch outcome) {
  if (errorMessagePanel->IsActiveSelf()) return;
  const char* words = outcome == FailedSwitch::BackAtMainMenu ? "ui.error.messages.switch-failed"
                      : outcome == FailedSwitch::NoWayBack    ? "ui.error.messages.switch-failed-no-way-back"
                                                              : "ui.error.messages.menu-failed";
  ShowErrorMessagePanel(
      fmt::format("{}\n{}\n{}\n", Localized(words), Localized("ui.error.messages.contact-intro-our-fault"),
                  Localized("ui.error.messages.contact-address")),
      "ui.error.switch-title");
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
  if (lastException) ShowErrorMessagePanel(GetErrorMessage(lastException->action, lastException->code));
}

void ErrorMessageUi::ShowErrorMessagePanel(const std::string& message, std::string_view titleId) {
  ClaimInput();
  if (txtTitle) txtTitle->UpdateText(titleId);
  audioListenerPaused = std::exchange(Audio::Current().listenerPaused, true);
  timeScale = Time::Scale();
  Time::SetScale(0);
  SetLabel(*txtErrorMessage, message);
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
