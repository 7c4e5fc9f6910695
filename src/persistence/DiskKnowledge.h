// What this game knows of the savegames on the disk, and the one place that every write of them asks and tells.
#pragma once

#include <sys/stat.h>

#include "Game.h"
#include "persistence/GameMetadata.h"
#include "persistence/Nrbf.h"

namespace sorvane {

class DiskKnowledge {
 public:
  /// Where the current story is on the disk, as far as this game has seen it.
  enum class Place {
    /// Nowhere: quit now, it is lost.
    Nowhere,
    /// As it was at an earlier scene: the save at the beginning of this one failed.
    EarlierScene,
    /// As it was when this scene began.
    ThisScene,
  };

  static DiskKnowledge& Current();

  /// Tells one story from another: the date in its metadata at which it was created, which no later write changes. The
  /// bytes themselves where they hold no such date.
  static std::string StoryOf(const std::string& rawMetadata);
  /// The story of each slot of the container; nothing for an empty one.
  static std::optional<std::string> StoryIn(const GeneralData& container, int slot);

  /// The container as the player is shown it, at start: each slot's story is one that he has seen.
  void ReadAll(const GeneralData& container);
  /// After a write of the slot went through, a load of it, or the slot menu showed it.
  void Saw(int slot, const GeneralData& container) { slots_.at(slot) = StoryIn(container, slot); }
  /// Before any write over the slot: throws SavegameManagerException unless the slot holds the story that this game
  /// last read or wrote there. A slot that lost the story this game knows there is no other's: it may be written.
  void RequireNoOtherStory(int slot, const GeneralData& container) const;

  struct FolderProblem {
    /// The folder, and why.
    std::string text;
    /// It is there, and takes no file, as on a read-only disk.
    bool isThere = false;
  };
  /// Why there can be no folder for the container, found at the last reading and not yet told at the slot menu.
  std::optional<FolderProblem> untoldFolderProblem;
  /// Whether the last reading found no folder for the container, told or not, and nothing has been written since: the
  /// player knows that nothing is saved, and is not told so again at each write.
  bool noFolder = false;

  /// What the disk holds of the current story, as far as this game has seen it.
  struct Stored {
    Place place = Place::Nowhere;
    /// The disk holds an older copy of it than this game wrote, as one put back from a backup.
    bool olderCopy = false;
    /// Its metadata there, which say when it was saved and where Play goes on; nothing where they cannot be read.
    std::optional<GameMetadata> metadata;
  };
  /// The one answer to where the current story, of `slot`, is, which every message reads. It reads no file but where
  /// the file is another than the one it last read, wrote or looked at; then it looks at it once, and records what
  /// it saw.
  const Stored& StoredStory(int slot);
  /// After a load or a write of the current story, over the container of the file as this game last read or wrote it.
  void StoryAt(int slot, Place place, const GeneralData& container);
  /// A new story, before anything is written.
  void StoryNowhere() { story_ = {}; }
  /// A scene's save failed: the disk holds the story, if at all, as it was at an earlier scene.
  void SaveFailed();
  /// Whether the disk holds the current story as this game last wrote or loaded it, and no older or newer copy of it.
  bool HoldsTheStoryAsWritten(int slot, const GeneralData& container) const {
    return story_.stored.place != Place::Nowhere && StoryIn(container, slot) == story_.story &&
           MetadataIn(container, slot) == story_.written;
  }
  Place PlaceOfStory() const { return story_.stored.place; }

  /// Before every write of a file of the data folder that the game rewrites whole (the container, the preferences):
  /// takes the folder's locks that this game does not hold, and reads the file again through `readAgain` where a lock
  /// has been taken since it was last read. Whether it may be written; not where another game holds the folder.
  bool ClaimFile(std::string_view file, const std::function<void()>& readAgain);
  /// Whether the container file is another than the one that this game last read or wrote, as where the folder was
  /// removed or an older copy put in its place: then it is read again before a write.
  bool FileChangedSince() const;
  /// After the file was read or written.
  void SawFile();
  void SetFile(std::filesystem::path file) { file_ = std::move(file); }

 private:
  struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modified = 0;
    bool operator==(const FileIdentity&) const = default;
  };
  std::optional<FileIdentity> IdentityOfFile() const;

  static std::optional<std::string> MetadataIn(const GeneralData& container, int slot);
  /// The one rule, over the container as the disk holds it now: where the current story's slot has lost it, or holds
  /// another story, it is stored nowhere; where it holds another copy of it, one of an earlier save.
  void Judge(int slot, const GeneralData& container);

  /// For each file, the generation of the data folder's locks under which it was last read.
  std::map<std::string, std::uint64_t, std::less<>> readUnder_;
  std::array<std::optional<std::string>, 3> slots_;
  std::filesystem::path file_;
  /// The file that the container in memory was last read from or written to.
  std::optional<FileIdentity> seen_;
  struct CurrentStory {
    Stored stored;
    /// What tells it from other stories, and its metadata as this game last wrote or loaded them.
    std::optional<std::string> story, written;
    /// The file from which `stored` was last judged.
    std::optional<FileIdentity> judgedFrom;
  };
  CurrentStory story_;
};

}  // namespace sorvane
