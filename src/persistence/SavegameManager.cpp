/*
 * Runs savegame operations, apart from conversion, through a common frame: Read and Write raise
 * the started event, call Attempt, and raise the completed event if it succeeds, while Attempt
 * turns an exception into an error event. Write also wraps the work in Commit. Next to the
 * savegame it keeps a copy of the story at the start of its scene, and after a load or a write it
 * tells DiskKnowledge where the story stands. Both must move in step, since a later settings write
 * and the reload of an unstored story rely on them.
 */
#include "persistence/SavegameManager.h"

#include "persistence/ConsoleSupport.h"
#include "persistence/DiskKnowledge.h"
#include "persistence/GameCell.h"
#include "persistence/GameMetadata.h"
#include "persistence/SavegameConverter.h"
#include "scenes/SceneHandler.h"
#include "scenes/TestingVariables.h"

namespace sorvane {

void SavegameManager::Describe(Type<SavegameManager>& type) {
  type.Field("deleteIncompatibleSavegames", &SavegameManager::deleteIncompatibleSavegames);
}

void SavegameManager::OnInstanceCreated() {
  Disk().StoryNowhere();
  SceneHandler::OnStorySceneLoading.Subscribe(this, [this](auto, StorySceneId next) { OnStorySceneLoading(next); });
}

void SavegameManager::OnStorySceneLoading(StorySceneId next) {
  // Entering I1 sets up the game cell in memory and announces the savegame again as loaded, not
  // created; nothing is written here.
  if (next != StorySceneId::I1 || !currentSavegame_) return;
  GameCell::InitializeForDize(*currentSavegame_->gameCell);
  OnCurrentSavegameChanged(*currentSavegame_, currentSlotIndex_, false);
}

bool SavegameManager::LoadLastSavedSlotIndex(int& slotIndex) {
  // Reset first, so that after a failed read the caller finds kNoSlot and not an older value.
  slotIndex = kNoSlot;
  return Read(Action::LoadLastSlotIndex, kNoSlot, [&] { slotIndex = LoadLastSavedSlotIndex0(); });
}

bool SavegameManager::DetectSavegame(int slotIndex, std::optional<SavegameVersion>& version) {
  version.reset();
  return Read(Action::DetectSavegame, slotIndex, [&] { version = DetectSavegame0(slotIndex); });
}

SavegameConversionResult SavegameManager::ConvertSavegame(int slotIndex, SavegameVersion slotSavegameVersion) {
  std::optional<SavegameVersion> detected;
  DetectSavegame(slotIndex, detected);
  if (slotSavegameVersion == RequiredSavegameVersion) return SavegameConversionResult::Compatible;

  const SavegameConverter savegameConverter;
  const SavegameVersion from = slotSavegameVersion, to = RequiredSavegameVersion;
  bool converted = false;
  // Asked first, because even a commit of nothing rewrites the file.
  if (!savegameConverter.FindConversionChain(from, to).empty()) {
    // Commit is called directly and not through Write: no write event is raised, and a failure is
    // only logged and answered with Incompatible.
    try {
      Commit([&] {
        RequireNoOtherStory(slotIndex);
        converted = savegameConverter.TryConvert(*this, slotIndex, from, to);
      });
      if (converted) Disk().Saw(slotIndex, Container());
    } catch (const std::exception& error) {
      Log::Info("Could not update savegame in slot {}: {}", slotIndex, error.what());
      // Commit can still throw after TryConvert has answered true.
      converted = false;
    }
  }
  if (!converted) {
    Log::Info("Could not update savegame in slot {0} from version {1} to {2}", slotIndex, from, to);
    return SavegameConversionResult::Incompatible;
  }
  Log::Info("Updated savegame in slot {0} from version {1} to {2}", slotIndex, from, to);
  return SavegameConversionResult::Compatible;
}

std::optional<GameMetadata> SavegameManager::LoadSavegameMetadata(int slotIndex) {
  std::optional<GameMetadata> metadata;
  Read(Action::LoadMetadata, slotIndex, [&] { metadata = LoadMetadata0(slotIndex); });
  return metadata;
}

std::optional<GameSettings> SavegameManager::LoadSavegameSettings(int slotIndex) {
  std::optional<GameSettings> settings;
  Read(Action::LoadSettings, slotIndex, [&] { settings = LoadSettings0(slotIndex); });
  return settings;
}

bool SavegameManager::LoadSavegame(int slotIndex) {
  // Not on the disk, it goes back to where it was to be saved last, as one that is would.
  if (currentSavegame_ && slotIndex == currentSlotIndex_ && !IsCurrentSavegameStored()) {
    return Read(Action::LoadSavegame, slotIndex, [&] {
      // Rebuilt from the scene start with the current settings, so what the player has done in the
      // scene is dropped but changed settings stay.
      std::shared_ptr<ISavegame> savegame =
          CreateSavegame0(*currentSavegame_->settings, sceneStart_.gameState, sceneStart_.gameCell);
      *savegame->metadata = *currentSavegame_->metadata;
      currentSavegame_ = std::move(savegame);
      sceneStartIsCurrent_ = true;
      OnCurrentSavegameChanged(*currentSavegame_, slotIndex, false);
      currentSavegame_->gameCell->Sanitize();
    });
  }
  return Read(Action::LoadSavegame, slotIndex, [&] {
    // LoadSavegame0 comes first: if it throws, the current savegame, its slot and the scene start
    // are still the old ones. The copy for the scene start is taken before subscribers and
    // Sanitize can change the game cell.
    currentSavegame_ = LoadSavegame0(slotIndex);
    currentSlotIndex_ = slotIndex;
    sceneStart_ = {*currentSavegame_->gameState, *currentSavegame_->gameCell};
    sceneStartIsCurrent_ = true;
    Disk().Saw(slotIndex, Container());
    Disk().StoryAt(slotIndex, DiskKnowledge::Place::ThisScene, Container());
    OnCurrentSavegameChanged(*currentSavegame_, slotIndex, false);
    currentSavegame_->gameCell->Sanitize();
  });
}

bool SavegameManager::DeleteSavegame(int slotIndex) {
  const bool deleted = Write(Action::DeleteSavegame, slotIndex, [&] {
    RequireNoOtherStory(slotIndex);
    DeleteSavegame0(slotIndex);
  });
  if (deleted) Disk().Saw(slotIndex, Container());
  return deleted;
}

bool SavegameManager::CreateSavegame(int slotIndex, const GameSettings& gameSettings, const GameState& gameState,
                                     const GameCell& gameCell) {
  // Current before anything is written: one that cannot be written, whatever keeps it from the disk, is played unsaved.
  currentSavegame_ = CreateSavegame0(gameSettings, gameState, gameCell);
  currentSlotIndex_ = slotIndex;
  sceneStart_ = {gameState, gameCell};
  sceneStartIsCurrent_ = true;
  // The new story counts as nowhere on the disk until the write below succeeds, even if the slot
  // held the previous one.
  Disk().StoryNowhere();
  const bool created = Write(Action::CreateSavegame, slotIndex, [&] {
    RequireNoOtherStory(slotIndex);
    WriteEverything0(*currentSavegame_, slotIndex, DateTime::Now());
  });
  if (created) StoryStored(DiskKnowledge::Place::ThisScene);
  // Raised after a write that returned false too, since the savegame is current either way.
  OnCurrentSavegameChanged(*currentSavegame_, slotIndex, true);
  return created;
}

bool SavegameManager::WriteEverything() { return WriteStory(Action::WriteSavegame); }

bool SavegameManager::WriteSettings() { return WriteStory(Action::WriteSettings); }

// Example: the story is saved in scene 1 and the save in scene 2 fails. sceneStart_ still holds
// scene 1, and sceneStartIsCurrent_ turns false. If the settings are then written and the slot no
// longer holds the story, scene 1 goes to the disk with them, marked EarlierScene. The next full
// write that succeeds copies the present state to sceneStart_ and sets the flag again.
bool SavegameManager::WriteStory(Action action) {
  using Place = DiskKnowledge::Place;
  const int slot = currentSlotIndex_;
  Place stored = Place::ThisScene;
  const bool written = Write(action, slot, [&] {
    ISavegame& savegame = RequireSavegame();
    RequireNoOtherStory(slot);
    const DateTime now = DateTime::Now();
    if (action == Action::WriteSavegame) {
      WriteEverything0(savegame, slot, now);
    } else if (Disk().HoldsTheStoryAsWritten(slot, Container())) {
      WriteSettings0(savegame, slot, now);
      // Only metadata and settings change here, so the story keeps the place it had.
      stored = Disk().PlaceOfStory();
    } else {
      // Its settings alone would make a slot that looks whole and cannot be loaded, or one that holds an older copy of
      // the story than the game tells of: the story goes with them, as it stood when this scene began, which is where
      // Play would take it back to.
      const std::shared_ptr<ISavegame> kept =
          CreateSavegame0(*savegame.settings, sceneStart_.gameState, sceneStart_.gameCell);
      kept->version = savegame.version;
      kept->metadata = savegame.metadata;
      kept->settings = savegame.settings;
      WriteEverything0(*kept, slot, now);
      stored = sceneStartIsCurrent_ ? Place::ThisScene : Place::EarlierScene;
    }
    // In the same commit as the story, so that the last used slot cannot point to a save that
    // failed.
    WriteLastSavedSlotIndex0(slot);
  });
  if (written) {
    if (action == Action::WriteSavegame) {
      sceneStart_ = {*currentSavegame_->gameState, *currentSavegame_->gameCell};
      sceneStartIsCurrent_ = true;
    }
    StoryStored(stored);
  } else if (action == Action::WriteSavegame && currentSavegame_) {
    // The scene has moved on from what the disk holds, if it holds the story at all.
    sceneStartIsCurrent_ = false;
    Disk().SaveFailed();
  }
  return written;
}

void SavegameManager::RequireNoOtherStory(int slot) {
  // The container is as the disk holds it now, read again where another game may have written it.
  Disk().RequireNoOtherStory(slot, Container());
}

void SavegameManager::StoryStored(DiskKnowledge::Place place) {
  // Asked before StoryAt changes the answer, so the line is logged only when a story that was
  // nowhere reaches the disk.
  if (Disk().PlaceOfStory() == DiskKnowledge::Place::Nowhere) {
    Log::Info("The story of slot {} is on the disk now", currentSlotIndex_);
  }
  Disk().Saw(currentSlotIndex_, Container());
  Disk().StoryAt(currentSlotIndex_, place, Container());
}

const DiskKnowledge::Stored& SavegameManager::CurrentSavegameOnDisk() const {
  static const DiskKnowledge::Stored kNowhere;
  return currentSavegame_ ? Disk().StoredStory(currentSlotIndex_) : kNowhere;
}

void SavegameManager::SlotShown(int slotIndex) { Disk().Saw(slotIndex, Container()); }

DiskKnowledge& SavegameManager::Disk() { return DiskKnowledge::Current(); }

const GeneralData& SavegameManager::Container() { return ConsoleSupport::Instance()->Container(); }

ISavegame& SavegameManager::RequireSavegame() const {
  if (!currentSavegame_) throw std::logic_error("No savegame is current");
  return *currentSavegame_;
}

bool SavegameManager::Read(Action action, int slotIndex, const std::function<void()>& work) {
  OnReadStarted(action, slotIndex);
  if (!Attempt(action, slotIndex, OnReadError, work)) return false;
  OnReadCompleted(action, slotIndex);
  return true;
}

bool SavegameManager::Write(Action action, int slotIndex, const std::function<void()>& work) {
  OnWriteStarted(action, slotIndex);
  // The container takes back what a failed commit wrote to it; the dates and the locale that the writes stamp on the
  // current savegame are taken back here, so that nothing tells of a save that did not happen.
  const std::shared_ptr<ISavegame> savegame = currentSavegame_;
  // Copied by value before the work, and savegame holds on to the object, so takeBack restores the
  // right one even if the work replaces currentSavegame_.
  const std::optional<GameMetadata> metadata = savegame ? std::optional(*savegame->metadata) : std::nullopt;
  const auto takeBack = [&] {
    if (savegame) *savegame->metadata = *metadata;
  };
  if (!Attempt(action, slotIndex, OnWriteError, [&] { Commit(work); }, takeBack)) return false;
  OnWriteCompleted(action, slotIndex);
  return true;
}

bool SavegameManager::Attempt(Action action, int slotIndex, const Event<int, const SavegameManagerException&>& onError,
                              const std::function<void()>& work, const std::function<void()>& undo) {
  // Starts as UnknownError: a SavegameManagerException replaces it whole, while another exception
  // only adds its message as the cause. The more derived type is caught first, as otherwise its
  // code and detail would be lost.
  SavegameManagerException failure(SavegameManagerException::ErrorCode::UnknownError);
  try {
    work();
    return true;
  } catch (const SavegameManagerException& error) {
    failure = error;
  } catch (const std::exception& error) {
    failure.cause = error.what();
  }
  if (undo) undo();
  failure.slotIndex = slotIndex;
  failure.action = action;
  onError(slotIndex, failure);
  // Callers get false only while a TestingVariables instance exists and its flag is off; otherwise
  // the exception leaves the public method, and the code behind the Read or Write call does not
  // run.
  if (!TestingVariables::Instance() || TestingVariables::Current().bThrowSavegameExceptions) throw std::move(failure);
  return false;
}

}  // namespace sorvane
