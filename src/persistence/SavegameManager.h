// Keeps the current savegame and frames every operation with events and error handling. The storage itself is left
// to a derived class.
#pragma once

#include "Game.h"
#include "persistence/DiskKnowledge.h"
#include "persistence/GameCell.h"
#include "persistence/GameState.h"
#include "persistence/ISavegameManager.h"
#include "persistence/SavegameManagerException.h"
#include "utility/Singletons.h"

namespace sorvane {

class SavegameManager : public SceneSingleton<ISavegameManager>, public ISavegameManager {
 public:
  using Action = SavegameAction;

  /// With the slot.
  static inline Event<Action, int> OnReadStarted, OnReadCompleted, OnWriteStarted, OnWriteCompleted;
  static inline Event<int, const SavegameManagerException&> OnReadError, OnWriteError;
  /// With the slot, and whether the savegame was created rather than loaded.
  static inline Event<ISavegame&, int, bool> OnCurrentSavegameChanged;

  /// A record of the current savegame; empty without a manager or a savegame.
  template <class T>
  static SharedRecord<T> CurrentRecord(SharedRecord<T> ISavegame::* record) {
    const ISavegame* savegame = Instance() ? Instance()->CurrentSavegame() : nullptr;
    return savegame ? savegame->*record : SharedRecord<T>();
  }

  static void Describe(Type<SavegameManager>& type);

  bool LoadLastSavedSlotIndex(int& slotIndex) override;
  bool DetectSavegame(int slotIndex, std::optional<SavegameVersion>& version) override;
  SavegameConversionResult ConvertSavegame(int slotIndex, SavegameVersion slotSavegameVersion) override;
  std::optional<GameMetadata> LoadSavegameMetadata(int slotIndex) override;
  std::optional<GameSettings> LoadSavegameSettings(int slotIndex) override;
  bool LoadSavegame(int slotIndex) override;
  bool DeleteSavegame(int slotIndex) override;
  bool CreateSavegame(int slotIndex, const GameSettings& gameSettings, const GameState& gameState,
                      const GameCell& gameCell) override;
  ISavegame* CurrentSavegame() const override { return currentSavegame_.get(); }
  int CurrentSlotIndex() const override { return currentSlotIndex_; }
  /// As the disk holds it now: the folder may have been removed, or another copy put in its place, since the last
  /// write.
  const DiskKnowledge::Stored& CurrentSavegameOnDisk() const override;
  bool IsCurrentSavegameStored() const override {
    return CurrentSavegameOnDisk().place != DiskKnowledge::Place::Nowhere;
  }
  void SlotShown(int slotIndex) override;
  bool WriteEverything() override;
  bool WriteSettings() override;

  bool deleteIncompatibleSavegames = false;

 protected:
  void OnInstanceCreated() override;

  // The storage. Each operation completes or throws.
  /// Everything that `writes` stores reaches the disk together, or none of it does.
  virtual void Commit(const std::function<void()>& writes) = 0;
  virtual std::optional<SavegameVersion> DetectSavegame0(int slotIndex) = 0;
  virtual void WriteSavegameVersion0(int slotIndex, SavegameVersion version) = 0;
  virtual int LoadLastSavedSlotIndex0() = 0;
  virtual void WriteLastSavedSlotIndex0(int slotIndex) = 0;
  virtual GameMetadata LoadMetadata0(int slotIndex) = 0;
  virtual GameSettings LoadSettings0(int slotIndex) = 0;
  virtual std::unique_ptr<ISavegame> LoadSavegame0(int slotIndex) = 0;
  virtual void DeleteSavegame0(int slotIndex) = 0;
  /// Makes the savegame without writing it.
  virtual std::unique_ptr<ISavegame> CreateSavegame0(const GameSettings& gameSettings, const GameState& gameState,
                                                     const GameCell& gameCell) = 0;
  virtual void WriteEverything0(ISavegame& savegame, int slotIndex, const DateTime& timestamp) = 0;
  virtual void WriteSettings0(ISavegame& savegame, int slotIndex, const DateTime& timestamp) = 0;

 private:
  bool Read(Action action, int slotIndex, const std::function<void()>& work);
  /// A failed write leaves the container and the metadata of the savegame that was current as they were.
  bool Write(Action action, int slotIndex, const std::function<void()>& work);
  /// Runs `undo` before the error is announced.
  bool Attempt(Action action, int slotIndex, const Event<int, const SavegameManagerException&>& onError,
               const std::function<void()>& work, const std::function<void()>& undo = {});
  /// The rule for a write of the current story: one that is on the disk is written as `action` asks (all of it, or its
  /// metadata and settings); one that is not, whose slot is empty or has lost it, is stored whole or not at all, so
  /// that no slot is left that looks whole and cannot be loaded. Nothing is written over another game's story. Which
  /// locks the write takes and when it reads the disk again is the container's.
  bool WriteStory(Action action);
  /// Inside a write's commit, over the container as the disk holds it: a slot that holds a story this game neither read
  /// nor wrote is refused.
  void RequireNoOtherStory(int slot);
  /// After a write of the current story went through, which stored it so.
  void StoryStored(DiskKnowledge::Place place);
  static DiskKnowledge& Disk();
  /// The container as the disk holds it, once a write has claimed it.
  static const GeneralData& Container();
  ISavegame& RequireSavegame() const;
  void OnStorySceneLoading(StorySceneId next);

  std::shared_ptr<ISavegame> currentSavegame_;
  int currentSlotIndex_ = kNoSlot;
  /// The story as it was when its scene began, or when it was made or loaded: where Play takes a story back to that is
  /// not on the disk, and what a write of the settings stores with them.
  struct SceneStart {
    GameState gameState;
    GameCell gameCell;
  };
  SceneStart sceneStart_;
  /// Whether that is the beginning of the scene that is being played, or of one before it whose save failed.
  bool sceneStartIsCurrent_ = true;
};

}  // namespace sorvane
