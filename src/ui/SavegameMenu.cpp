/*
 * Shows what each slot holds and turns a click into loading, creating or deleting a savegame.
 * OnStarted and every delete run UpdateSlots, which sends each slot through ShowSlot and then
 * tells the savegame manager that it was shown. Choosing a slot detects its savegame afresh, loads
 * or creates one, locks the buttons and switches the scene. Deleting goes by way of
 * OpenDeleteDialog, which keeps the slot in SlotToDelete until DeleteSelectedSavegame hands it to
 * Btn_DeleteSlot.
 */
#include "ui/SavegameMenu.h"

#include "cameras/FadeSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "input/GameInput.h"
#include "persistence/ConsoleSupport.h"
#include "persistence/DiskKnowledge.h"
#include "persistence/GameCell.h"
#include "persistence/GameState.h"
#include "persistence/SavegameManager.h"
#include "persistence/SettingsManager.h"
#include "scenes/SceneHandler.h"
#include "ui/ErrorMessageUi.h"
#include "ui/SavegameSlotButton.h"

namespace sorvane {

namespace {

// Text ids in pairs, label and description, for the three steps of ShowSlot that can fail:
// detecting, converting and reading the metadata.
constexpr char _lsRefErrorOnDetectionLabel[] = "ui.mm.detection-error-slot-label";
constexpr char _lsRefErrorOnDetectionDescription[] = "ui.mm.detection-error-slot-description";
constexpr char _lsRefErrorOnConversionLabel[] = "ui.mm.conversion-error-slot-label";
constexpr char _lsRefErrorOnConversionDescription[] = "ui.mm.conversion-error-slot-description";
constexpr char _lsRefCorruptSavegameLabel[] = "ui.mm.corrupt-savegame-slot-label";
constexpr char _lsRefCorruptSavegameDescription[] = "ui.mm.corrupt-savegame-slot-description";

// More than display: a savegame of another version is converted here, which may end with it
// deleted. Each path ends in exactly one Mark call, so the button never keeps the state of an
// earlier pass.
void ShowSlot(SavegameSlotButton& button, int slot) {
  ISavegameManager& manager = *SavegameManager::Instance();
  std::optional<SavegameVersion> version;
  // The return value tells whether detection worked, the version whether there is a savegame. Only
  // true with no version means an empty slot.
  if (!manager.DetectSavegame(slot, version))
    return button.MarkError(_lsRefErrorOnDetectionLabel, _lsRefErrorOnDetectionDescription, true);
  if (!version) return button.MarkEmpty();

  if (version != ISavegameManager::RequiredSavegameVersion) {
    SavegameConversionResult result{};
    try {
      result = manager.ConvertSavegame(slot, *version);
    } catch (const std::exception& error) {
      Log::Error(error.what());
      return button.MarkError(_lsRefErrorOnConversionLabel, _lsRefErrorOnConversionDescription, true);
    }
    if (result == SavegameConversionResult::Incompatible) return button.MarkIncompatible();
    // An emptied slot is offered for a new game only once a second detection confirms it.
    // Otherwise it is marked as an error, without a delete button.
    if (result == SavegameConversionResult::Deleted) {
      if (manager.DetectSavegame(slot, version) && !version) return button.MarkEmpty();
      return button.MarkError(_lsRefErrorOnConversionLabel, _lsRefErrorOnConversionDescription, false);
    }
  }
  // Reached with a savegame of the required version or one just converted. Without readable
  // metadata it cannot be chosen, only deleted.
  if (const auto metadata = manager.LoadSavegameMetadata(slot)) return button.MarkOccupied(*metadata);
  button.MarkError(_lsRefCorruptSavegameLabel, _lsRefCorruptSavegameDescription, true);
}

// Without a pop-up in the scene the failure is only logged. The search includes inactive objects,
// so a hidden pop-up is found too.
void ReportFailure(std::string_view message, int slot) {
  Log::Error("{}{}", message, slot);
  if (const auto popUp = Find<ErrorMessageUi>(Search::IncludeInactive)) popUp->ShowLastError();
}

}  // namespace

void SavegameMenu::Describe(Type<SavegameMenu>& type) {
  type.Field("DeleteDialog", &SavegameMenu::DeleteDialog);
  type.Field("CancelBtn", &SavegameMenu::CancelBtn);
  type.Field("FirstSlotBtn", &SavegameMenu::FirstSlotBtn);
  type.Field("slotButtons", &SavegameMenu::slotButtons);
  type.Method("Btn_SelectSlot", &SavegameMenu::Btn_SelectSlot);
  type.Method("Btn_DeleteSlot", &SavegameMenu::Btn_DeleteSlot);
  type.Method("OpenDeleteDialog", &SavegameMenu::OpenDeleteDialog);
  type.Method("DeleteSelectedSavegame", &SavegameMenu::DeleteSelectedSavegame);
  type.Method("CloseDeleteDialog", &SavegameMenu::CloseDeleteDialog);
  type.Method("QuitGame", &SavegameMenu::QuitGame);
}

void SavegameMenu::OnCreated() {
  // UpdateSlots goes by the buttons, not by NumberOfSlots: with 2 buttons for 3 slots, slot 2
  // would never be shown.
  if (slotButtons.size() < ISavegameManager::NumberOfSlots) {
    Log::Warning(
        "There are less displayed slots ({}) than the savegame manager is set up to handle ({}). Please adjust the one "
        "or the other.",
        slotButtons.size(), ISavegameManager::NumberOfSlots);
  }
  GameInput::cancelButton.ButtonDown.Subscribe(this, [this](const ActionEvent&) { OnCancelPerformed(); });
}

void SavegameMenu::OnStarted() {
  UpdateSlots();
  EnableButtons(true);
  // Needs at least one slot button, since at(0) throws on an empty list.
  EventSystem::Current().Reselect(slotButtons.at(0)->btnSlot->object);
  const auto popUp = Find<ErrorMessageUi>(Search::IncludeInactive);
  // Before a new game that could not be kept.
  if (const auto problem = std::exchange(DiskKnowledge::Current().untoldFolderProblem, std::nullopt);
      problem && popUp) {
    // The exchange above has taken the problem out, so returning to this menu does not tell it
    // again.
    popUp->ShowUnusableFolder(*problem);
  }
  // Its slots now read as empty; the player must not think his savegames lost.
  if (const auto keptAs = ConsoleSupport::Instance()->TakeNameOfUnreadableFile()) {
    if (popUp) popUp->ShowUnreadableFile(*keptAs);
  }
}

void SavegameMenu::UpdateSlots() {
  for (int slot = 0; slot < std::ssize(slotButtons); ++slot) {
    ShowSlot(*slotButtons[slot], slot);
    // What the player is shown is what the game has seen: a delete or a new game there goes through.
    SavegameManager::Instance()->SlotShown(slot);
  }
}

void SavegameMenu::Btn_SelectSlot(int slotIndex) {
  std::optional<SavegameVersion> version;
  // Detected again instead of relying on what the button shows. The version then decides between
  // loading and creating, and a failure here or in loading leaves the player in the menu.
  if (!SavegameManager::Instance()->DetectSavegame(slotIndex, version)) {
    return ReportFailure("An error occurred while detecting a savegame in slot ", slotIndex);
  }
  if (version && !SavegameManager::Instance()->LoadSavegame(slotIndex)) {
    return ReportFailure("An error occurred while loading  a savegame in slot ", slotIndex);
  }
  // A new savegame that cannot be written is told by the pop-up, and played unsaved.
  if (!version) CreateNewSavegame(slotIndex);

  // Locked before the switch, so that no other slot can be chosen or deleted while the scene fades
  // out.
  DisableAllButtons();
  Get<AudioSource>()->Play();
  SceneHandler::Instance()->SwitchToStoryScene(StorySceneId::MainMenu, FadeSettings::FadeWithAudio);
}

// Begins with the current settings and a fresh GameState. A failure is logged and returned,
// without the pop-up of ReportFailure.
bool SavegameMenu::CreateNewSavegame(int slotIndex) {
  Get<AudioSource>()->Play();
  const bool created = SavegameManager::Instance()->CreateSavegame(
      slotIndex, *SettingsManager::CurrentSettings(), GameState(), GameCell::CreateAndInitializeCellForDora());
  if (!created) Log::Error("An error occurred while creating a savegame in slot {}", slotIndex);
  return created;
}

void SavegameMenu::OpenDeleteDialog(int slotIndex) {
  DeleteDialog->SetActive(true);
  SlotToDelete = slotIndex;
  // The selection starts on CancelBtn, so pressing confirm once more does not land on the
  // deletion.
  EventSystem::Current().Select(CancelBtn);
}

void SavegameMenu::Btn_DeleteSlot(int slotIndex) {
  if (!SavegameManager::Instance()->DeleteSavegame(slotIndex)) {
    ReportFailure("There was an error while deleting the savegame in slot ", slotIndex);
  }
  // Runs after a failed delete too: the slots are read anew, so the button shows what is really
  // there.
  UpdateSlots();
  CloseDeleteDialog();
}

void SavegameMenu::CloseDeleteDialog() {
  Get<AudioSource>()->Play();
  DeleteDialog->SetActive(false);
  EventSystem::Current().Reselect(FirstSlotBtn);
}

void SavegameMenu::OnCancelPerformed() {
  // Without this check, cancel would play the sound and move the selection to the first slot even
  // with no dialog open.
  if (DeleteDialog->IsActive()) CloseDeleteDialog();
}

// Switches the button components and leaves interactable alone, so a slot that Mark made unusable
// stays so.
void SavegameMenu::EnableButtons(bool enable) {
  for (const auto& slot : slotButtons) {
    slot->btnSlot->SetEnabled(enable);
    slot->btnDelete->SetEnabled(enable);
  }
}

void SavegameMenu::DisableAllButtons() {
  for (const auto& slot : slotButtons) slot->btnSlot->interactable = slot->btnDelete->interactable = false;
}

}  // namespace sorvane
