/*
 * Turns failed reads and writes, unusable folders and failed scene switches into a pop-up that
 * stops time and sound while it is open. Errors arrive through the events subscribed to in
 * OnCreated, and OnError decides whether the player hears of them; the other notices build their
 * own text. Both routes end in Tell, which opens the panel or puts the message in a queue. Closing
 * the panel restores what opening it saved and then opens the next message in the queue. OnUpdate
 * holds on to the input for as long as the panel is active.
 */
#include "ui/ErrorMessageUi.h"

#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/host/Platform.h"
#include "engine/ui/Text.h"
#include "input/InputScopes.h"
#include "localization/LocalizedUiText.h"
#include "persistence/ConsoleSupport.h"
#include "persistence/SaveLoad.h"
#include "persistence/SavegameManager.h"
#include "persistence/SettingsManager.h"
#include "scenes/SceneHandler.h"
#include "scenes/TestingVariables.h"
#include "ui/Labels.h"

namespace sorvane {

namespace {

// Looks through the whole stack, not just its top, so the scope counts as held even with another
// one entered above it. ClaimInput relies on this to avoid entering it twice.
bool HoldsInputScope() { return std::ranges::count(InputScopes::StackContents(), InputScope::ErrorMsg) > 0; }

// Without a SceneHandler no switch can be running, so the answer is false.
bool IsSwitchingScene() { return SceneHandler::Instance() && SceneHandler::Instance()->IsSwitching(); }

/// The folder that holds the savegame file, wherever the player has put the game's data: where a link leads, the
/// folder that really takes the writes.
std::string SavegamesFolder() {
  // An inactive backend will do, as it is asked for nothing but a path. With none in the scene the
  // data directory is named instead, so the message still gives a folder.
  const auto backend = Find<SaveLoadBase>(Search::IncludeInactive);
  if (!backend) return Platform::DataDirectory().string();
  // The link is followed before the file name is cut off. The other way round, a savegame file
  // that is itself a link would give the folder of the link.
  return RealPathOf(backend->GetSaveFilePath(ConsoleSupport::saveFileName)).parent_path().string();
}

// The localized text takes the folder as its argument. The line break is part of the result, so
// callers add none after it.
std::string FolderLine(const std::string& folder) {
  return Format(Localized("ui.error.messages.contact-address"), folder) + '\n';
}

}  // namespace

void ErrorMessageUi::Describe(Type<ErrorMessageUi>& type) {
  type.Field("errorMessagePanel", &ErrorMessageUi::errorMessagePanel);
  type.Field("txtTitle", &ErrorMessageUi::txtTitle);
  type.Field("txtErrorMessage", &ErrorMessageUi::txtErrorMessage);
  type.Method("Btn_Close", &ErrorMessageUi::Btn_Close);
}

// Finds the panel by the name of the child, on inactive pop-ups too. FocusManager puts the result
// at the end of its panel list, so that child's name has to stay in step with this string.
Ref<Object> ErrorMessageUi::FindScreenBlocker() {
  const auto popUp = Find<ErrorMessageUi>(Search::IncludeInactive);
  return popUp ? popUp->object.FindChild("Screen Blocker") : nullptr;
}

// Gives the id of the middle part of the sentence that GetErrorMessage joins together. Actions
// without a case of their own, such as LoadMetadata, get the default fragment.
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

// Gives the id of the last part of the sentence. Both version errors read the same to the player,
// and a code without a case is reported as an unknown error.
std::string ErrorMessageUi::ReasonToString(ErrorCode code) {
  switch (code) {
    using enum ErrorCode;
    case AccessDenied: return "ui.error.messages.reason-fragment.access-denied";
    case HeldByAnotherGame: return "ui.error.messages.reason-fragment.another-game";
    case AnotherGamesStory: return "ui.error.messages.reason-fragment.another-games-story";
    case FolderTakesNoFiles: return "ui.error.messages.reason-fragment.folder-takes-no-files";
    case DataCorrupt: return "ui.error.messages.reason-fragment.data-corrupt";
    case FileMissing: return "ui.error.messages.reason-fragment.file-missing";
    case OutOfSpace: return "ui.error.messages.reason-fragment.out-of-space";
    case OurFault: return "ui.error.messages.reason-fragment.our-fault";
    case UnsupportedVersion:
    case InvalidVersion: return "ui.error.messages.reason-fragment.invalid-version";
    default: return "ui.error.messages.reason-fragment.unknown-error";
  }
}

// Filters what OnError shows by itself. A failed DeleteSavegame is told for AccessDenied but not
// for FileMissing, and DetectSavegame for nothing but UnknownError. An action that is added
// without a case here is shown for all codes.
bool ErrorMessageUi::ShowErrorMessage(SavegameAction action, ErrorCode code) {
  switch (action) {
    case SavegameAction::LoadLastSlotIndex:
    case SavegameAction::WriteLastSlotIndex:
    case SavegameAction::LoadSettings:
    case SavegameAction::LoadMetadata: return false;
    case SavegameAction::DetectSavegame: return code == ErrorCode::UnknownError;
    case SavegameAction::DeleteSavegame:
      return code == ErrorCode::UnknownError || code == ErrorCode::AccessDenied ||
             code == ErrorCode::HeldByAnotherGame || code == ErrorCode::AnotherGamesStory ||
             code == ErrorCode::FolderTakesNoFiles;
    default: return true;
  }
}

// Joins localized parts in a fixed order. For WriteSavegame with OutOfSpace these are the
// template, the "write-sg" and "out-of-space" fragments, the "continue" line, the ordinary contact
// intro and the folder line. With OurFault the intro changes, and for other actions the "continue"
// line drops out.
std::string ErrorMessageUi::GetErrorMessage(SavegameAction action, ErrorCode code) {
  std::string text = fmt::format("{} {} {}\n", Localized("ui.error.messages.fragment-template"),
                                 Localized(ActionToString(action)), Localized(ReasonToString(code)));
  if (ShowWarningForContinue(action)) text += Localized("ui.error.messages.continue") + '\n';
  text += Localized(code == ErrorCode::OurFault ? "ui.error.messages.contact-intro-our-fault"
                                                : "ui.error.messages.contact-intro") +
          '\n';
  return text + FolderLine(SavegamesFolder());
}

void ErrorMessageUi::ShowUnreadableFile(std::string_view keptAs) {
  ShowNotice(fmt::format("{}\n{}\n{}", Format(Localized("ui.error.messages.unreadable-file"), std::string(keptAs)),
                         Localized("ui.error.messages.unreadable-folder"), FolderLine(SavegamesFolder())));
}

// Goes straight to Tell and not through ShowNotice, so the testing switch that suppresses savegame
// pop-ups does not silence it. MainMenuFailed is what remains after the two outcomes that are
// compared.
void ErrorMessageUi::ShowFailedSwitch(FailedSwitch outcome) {
  const char* words = outcome == FailedSwitch::BackAtMainMenu ? "ui.error.messages.switch-failed"
                      : outcome == FailedSwitch::NoWayBack    ? "ui.error.messages.switch-failed-no-way-back"
                                                              : "ui.error.messages.menu-failed";
  Tell({fmt::format("{}\n{}\n{}", Localized(words), Localized("ui.error.messages.contact-intro-our-fault"),
                    FolderLine(SavegamesFolder())),
        "ui.error.switch-title"});
}

// The message is finished text, while the title is a string id that is looked up when the panel
// opens.
void ErrorMessageUi::ShowNotice(std::string message, std::string titleId) {
  if (TestingVariables::Current().bSuppressSavegameErrorPopups) return;
  Tell({std::move(message), std::move(titleId)});
}

// Messages are equal if both text and title are. With A on show, telling B, B and A again leaves a
// single B in the queue. Once A has been closed it may be told anew.
void ErrorMessageUi::Tell(Told told) {
  if (!errorMessagePanel->IsActiveSelf()) return ShowErrorMessagePanel(told);
  if (told != showing_ && std::ranges::find(waiting_, told) == waiting_.end()) waiting_.push_back(std::move(told));
}

// The words depend on whether the folder exists but takes no files or is not there at all; the
// problem's own text is filled into them.
void ErrorMessageUi::ShowUnusableFolder(const DiskKnowledge::FolderProblem& problem) {
  const char* words = problem.isThere ? "ui.error.messages.unwritable-folder" : "ui.error.messages.unusable-folder";
  ShowNotice(fmt::format("{}\n{}\n", Format(Localized(words), problem.text),
                         Localized("ui.error.messages.unusable-folder-advice")));
}

void ErrorMessageUi::OnCreated() {
  SavegameManager::OnWriteError.Subscribe(this, &ErrorMessageUi::OnError);
  SavegameManager::OnReadError.Subscribe(this, &ErrorMessageUi::OnError);
  // A write that goes through clears the remembered failure, whatever its action, so the next
  // failure is told even if it is the same as before.
  SavegameManager::OnWriteCompleted.Subscribe(this, [this](SavegameAction, int) { writeFailure_.reset(); });
  SettingsManager::OnUnreadableSettingsReplaced.Subscribe(
      this, [this](int) { ShowNotice(Localized("ui.error.messages.settings-reset") + '\n'); });
}

// Notes the error, then shows it unless the player knows of it or ShowErrorMessage turns it down.
// While pop-ups are suppressed nothing is noted either, so ShowLastError will not find such an
// error later.
void ErrorMessageUi::OnError(int /*slotIndex*/, const SavegameManagerException& exception) {
  if (TestingVariables::Current().bSuppressSavegameErrorPopups) return;
  using enum SavegameAction;
  // The repeat check below is for writes alone. A read error neither counts as a repeat nor
  // changes writeFailure_. The check compares code and cause but not the action: if WriteSavegame
  // fails and WriteSettings then fails with the same code and cause, the second stays silent.
  const bool isWrite = exception.action == CreateSavegame || exception.action == WriteSettings ||
                       exception.action == WriteSavegame || exception.action == DeleteSavegame;
  // The main menu keeps the settings each time it opens, and each scene saves: a write that fails as the last one did,
  // with none gone through since, is not told again. One that fails after a write went through is news.
  const bool sameAsLast =
      isWrite && writeFailure_ && writeFailure_->code == exception.code && writeFailure_->cause == exception.cause;
  // Kept even if it is not shown, so that ShowLastError can bring it up on request. Both
  // assignments must follow the comparison above, or a failed write would be compared with itself
  // and never be told.
  lastException = exception;
  if (isWrite) writeFailure_ = exception;
  // The slot menu has told the player that nothing will be saved: he is not told again as he starts a game, plays it or
  // changes a setting, until a write goes through.
  const bool toldAlready =
      sameAsLast || (isWrite && exception.action != DeleteSavegame && DiskKnowledge::Current().noFolder);
  if (!toldAlready && ShowErrorMessage(exception.action, exception.code)) ShowLastError();
}

// Skips the filter in ShowErrorMessage. Before the first error it does nothing.
void ErrorMessageUi::ShowLastError() {
  if (TestingVariables::Current().bSuppressSavegameErrorPopups || !lastException) return;
  Tell({GetErrorMessage(lastException->action, lastException->code), "ui.error.title"});
}

// Must be called with the panel closed. If it ran while open, it would save the stopped values:
// the time scale would be kept as 0, and closing would leave the game standing still. Tell checks
// for this, and HideErrorMessagePanel restores the old values before it calls here.
void ErrorMessageUi::ShowErrorMessagePanel(const Told& told) {
  ClaimInput();
  if (txtTitle) txtTitle->UpdateText(told.titleId);
  audioListenerPaused = std::exchange(Audio::Current().listenerPaused, true);
  timeScale = Time::Scale();
  Time::SetScale(0);
  SetLabel(*txtErrorMessage, told.message);
  errorMessagePanel->SetActive(true);
  showing_ = told;
}

// Undoes the opening before it looks at the queue, so that the next message saves the game's real
// time scale and sound state and not those of a pause.
void ErrorMessageUi::HideErrorMessagePanel() {
  errorMessagePanel->SetActive(false);
  Audio::Current().listenerPaused = audioListenerPaused;
  Time::SetScale(timeScale);
  // A scene switch may have reset the scopes since they were claimed, so the scope is left only if
  // it is still there.
  if (HoldsInputScope()) InputScopes::LeaveScope(InputScope::ErrorMsg);
  // During a switch input was off until ClaimInput turned it on for the pop-up; here it goes off
  // again.
  if (IsSwitchingScene()) InputScopes::SetActive(false);
  showing_ = {};
  if (!waiting_.empty()) {
    // Moved out before the pop, as the panel takes its message by reference and pop_front destroys
    // the element.
    Told next = std::move(waiting_.front());
    waiting_.pop_front();
    ShowErrorMessagePanel(next);
  }
}

void ErrorMessageUi::OnUpdate() {
  // The preferences are read on first use, and are set aside if they cannot be.
  if (const auto keptAs = Preferences::Current().TakeNameOfUnreadableFile()) {
    ShowNotice(
        fmt::format("{}\n{}\n{}", Format(Localized("ui.error.messages.unreadable-preferences"), *keptAs),
                    Localized("ui.error.messages.preferences-folder"), FolderLine(Platform::DataDirectory().string())),
        "ui.error.switch-title");
  }
  // Claimed anew in each frame, since a scene switch that resets the scopes would otherwise leave
  // the open pop-up without input.
  if (errorMessagePanel->IsActiveSelf()) ClaimInput();
}

// Can be repeated without harm: the scope is entered once, and input is forced on only during a
// switch.
void ErrorMessageUi::ClaimInput() {
  if (!HoldsInputScope()) InputScopes::EnterScope(InputScope::ErrorMsg);
  if (IsSwitchingScene()) InputScopes::SetActive(true);
}

}  // namespace sorvane
