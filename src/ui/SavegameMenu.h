// The first screen of the game: choose a savegame slot, which is loaded or begun, or delete one.
#pragma once

#include "Game.h"

namespace sorvane {

class SavegameSlotButton;

class SavegameMenu : public Component {
 public:
  static void Describe(Type<SavegameMenu>& type);

  Ref<Object> DeleteDialog, CancelBtn, FirstSlotBtn;
  /// In the order of the slots.
  std::vector<Ref<SavegameSlotButton>> slotButtons;

  void Btn_SelectSlot(int slotIndex);
  void Btn_DeleteSlot(int slotIndex);
  void OpenDeleteDialog(int slotIndex);
  void DeleteSelectedSavegame() { Btn_DeleteSlot(SlotToDelete); }
  void CloseDeleteDialog();
  void QuitGame() { World::Current().Quit(); }

  void UpdateSlots();
  void EnableButtons(bool enable);
  bool CreateNewSavegame(int slotIndex);

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnCancelPerformed();
  void DisableAllButtons();

  int SlotToDelete = 0;
};

}  // namespace sorvane
