#include "persistence/SavegameManager.h"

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
  SceneHandler::OnStorySceneLoading.Subscribe(this, [this](auto, StorySceneId next) { OnStorySceneLoading(next); });
}

void SavegameManager::OnStorySceneLoading(StorySceneId next) {
  if (next != StorySceneId::I1 || !currentSavegame_) return;
  GameCell::InitializeForDize(*currentSavegame_->gameCell);
  OnCurrentSavegameChanged(*currentSavegame_, currentSlotIndex_, false);
}

bool SavegameManager::LoadLastSavedSlotIndex(int& slotIndex) {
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
    Commit([&] { converted = savegameConverter.TryConvert(*this, slotIndex, from, to); });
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
  if (unstoredStory_ && currentSavegame_ && slotIndex == currentSlotIndex_ && !currentIsStored_) {
    return Read(Action::LoadSavegame, slotIndex, [&] {
      std::shared_ptr<ISavegame> savegame =
          CreateSavegame0(*currentSavegame_->settings, unstoredStory_->gameState, unstoredStory_->gameCell);
      *savegame->metadata = *currentSavegame_->metadata;
      currentSavegame_ = std::move(savegame);
      OnCurrentSavegameChanged(*currentSavegame_, slotIndex, false);
      currentSavegame_->gameCell->Sanitize();
    });
  }
  return Read(Action::LoadSavegame, slotIndex, [&] {
    currentSavegame_ = LoadSavegame0(slotIndex);
    currentSlotIndex_ = slotIndex;
    currentIsStored_ = true;
    unstoredStory_.reset();
    metadataInSlot_ = LoadRawMetadata(slotIndex);
    OnCurrentSavegameChanged(*currentSavegame_, slotIndex, false);
    currentSavegame_->gameCell->Sanitize();
  });
}

bool SavegameManager::DeleteSavegame(int slotIndex) {
  return Write(Action::DeleteSavegame, slotIndex, [&] { DeleteSavegame0(slotIndex); });
}

bool SavegameManager::CreateSavegame(int slotIndex, const GameSettings& gameSettings, const GameState& gameState,
                                     const GameCell& gameCell) {
  bool made = false;
  // The slot as the player chose it: another game may store a story there before this one takes the folder.
  const std::optional<std::string> chosen = LoadRawMetadata(slotIndex);
  const bool created = Write(Action::CreateSavegame, slotIndex, [&] {
    currentSavegame_ = CreateSavegame0(gameSettings, gameState, gameCell);
    currentSlotIndex_ = slotIndex;
    currentIsStored_ = false;
    unstoredStory_ = {gameState, gameCell};
    metadataInSlot_ = chosen;
    made = true;
    RequireSlotOfTheStory(slotIndex);
    WriteEverything0(*currentSavegame_, slotIndex, DateTime::Now());
  });
  if (created) StoryStored();
  // One that cannot be written is current all the same, for everything that reads it: where nothing can be saved, the
  // player plays unsaved.
  if (made) OnCurrentSavegameChanged(*currentSavegame_, slotIndex, true);
  return created;
}

bool SavegameManager::WriteEverything() { return WriteStory(Action::WriteSavegame); }

bool SavegameManager::WriteSettings() { return WriteStory(Action::WriteSettings); }

bool SavegameManager::WriteStory(Action action) {
  const int slot = currentSlotIndex_;
  const bool written = Write(action, slot, [&] {
    ISavegame& savegame = RequireSavegame();
    RequireSlotOfTheStory(slot);
    const DateTime now = DateTime::Now();
    if (action == Action::WriteSavegame) {
      WriteEverything0(savegame, slot, now);
    } else if (currentIsStored_ || !unstoredStory_) {
      WriteSettings0(savegame, slot, now);
    } else {
      // Its settings alone would make a slot that looks whole and cannot be loaded: the story goes with them, as it
      // stood when it was last to be saved, which is where Play would take it back to.
      const std::shared_ptr<ISavegame> kept =
          CreateSavegame0(*savegame.settings, unstoredStory_->gameState, unstoredStory_->gameCell);
      kept->version = savegame.version;
      kept->metadata = savegame.metadata;
      kept->settings = savegame.settings;
      WriteEverything0(*kept, slot, now);
    }
    WriteLastSavedSlotIndex0(slot);
  });
  if (written) StoryStored();
  return written;
}

void SavegameManager::StoryStored() {
  if (!currentIsStored_ && unstoredStory_) Log::Info("The story of slot {} is on the disk now", currentSlotIndex_);
  currentIsStored_ = true;
  unstoredStory_.reset();
  metadataInSlot_ = LoadRawMetadata(currentSlotIndex_);
}

void SavegameManager::RequireSlotOfTheStory(int slotIndex) {
  bool holdsOne = true;
  try {
    holdsOne = DetectSavegame0(slotIndex).has_value();
  } catch (const std::exception&) {
  }
  // A slot that the player emptied, or never filled, is free for it.
  if (!holdsOne || LoadRawMetadata(slotIndex) == metadataInSlot_) return;
  if (currentIsStored_ && currentSavegame_) {
    // As far as the disk knows, the story is where this game last stored it, which is gone: Play goes back to here.
    currentIsStored_ = false;
    unstoredStory_ = {*currentSavegame_->gameState, *currentSavegame_->gameCell};
  }
  throw SavegameManagerException(SavegameManagerException::ErrorCode::AccessDenied, fmt::format("slot {}", slotIndex),
                                 "Another game has stored a story in this slot since this one last wrote it");
}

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
  if (!TestingVariables::Instance() || TestingVariables::Current().bThrowSavegameExceptions) throw std::move(failure);
  return false;
}

}  // namespace sorvane
