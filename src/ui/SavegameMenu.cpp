#include "ui/SavegameMenu.h"

#include "cameras/FadeSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "input/GameInput.h"
#include "persistence/GameCell.h"
#include "persistence/GameState.h"
#include "persistence/SavegameManager.h"
#include "persistence/SettingsManager.h"
#include "scenes/SceneHandler.h"
#include "ui/ErrorMessageUi.h"
#include "ui/SavegameSlotButton.h"

namespace sorvane {

namespace {

/// `problem` is the middle of the ids of a label and its description.
void MarkProblem(SavegameSlotButton& button, std::string_view problem, bool deletable = true) {
  button.MarkError(fmt::format("ui.mm.{}-slot-label", problem), fmt::format("ui.mm.{}-slot-description", problem),
                   deletable);
}

void UpdateSlot(SavegameSlotButton& button, int slot) {
  ISavegameManager& manager = *SavegameManager::Instance();
  std::optional<SavegameVersion> version;
  if (!manager.DetectSavegame(slot, version)) return MarkProblem(button, "detection-error");
  if (!version) return button.MarkEmpty();

  if (version != ISavegameManager::RequiredSavegameVersion) {
    SavegameConversionResult result{};
    try {
      result = manager.ConvertSavegame(slot, *version);
    } catch (const std::exception& error) {
      Log::Error(error.what());
      return MarkProblem(button, "conversion-error");
    }
    if (result == SavegameConversionResult::Incompatible) return button.MarkIncompatible();
    if (result == SavegameConversionResult::Deleted) {
      const bool isGone = manager.DetectSavegame(slot, version) && !version;
      return isGone ? button.MarkEmpty() : MarkProblem(button, "conversion-error", false);
    }
  }
  const auto metadata = manager.LoadSavegameMetadata(slot);
  return metadata ? button.MarkOccupied(*metadata) : MarkProblem(button, "corrupt-savegame");
}

void ReportFailure(std::string_view doing, int slot) {
  Log::Error("An error occurred while {} a savegame in slot {}", doing, slot);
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
  EventSystem::Current().Reselect(slotButtons.at(0)->btnSlot->object);
}

void SavegameMenu::UpdateSlots() {
  for (int slot = 0; slot < std::ssize(slotButtons); ++slot) UpdateSlot(*slotButtons[slot], slot);
}

void SavegameMenu::Btn_SelectSlot(int slotIndex) {
  std::optional<SavegameVersion> version;
  if (!SavegameManager::Instance()->DetectSavegame(slotIndex, version)) return ReportFailure("detecting", slotIndex);
  if (version && !SavegameManager::Instance()->LoadSavegame(slotIndex)) return ReportFailure("loading ", slotIndex);
  if (!version && !CreateNewSavegame(slotIndex)) return;

  DisableAllButtons();
  Get<AudioSource>()->Play();
  SceneHandler::Instance()->SwitchToStoryScene(StorySceneId::MainMenu, FadeSettings::FadeWithAudio);
}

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
  EventSystem::Current().Select(CancelBtn);
}

void SavegameMenu::Btn_DeleteSlot(int slotIndex) {
  if (!SavegameManager::Instance()->DeleteSavegame(slotIndex))
    Log::Error("There was an error while deleting the savegame in slot {}", slotIndex);
  UpdateSlots();
  CloseDeleteDialog();
}

void SavegameMenu::CloseDeleteDialog() {
  Get<AudioSource>()->Play();
  DeleteDialog->SetActive(false);
  EventSystem::Current().Reselect(FirstSlotBtn);
}

void SavegameMenu::OnCancelPerformed() {
  if (DeleteDialog->IsActive()) CloseDeleteDialog();
}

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
