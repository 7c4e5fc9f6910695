/*
 * Compares what the container file holds with what this game last saw there, so that no other
 * game's story is overwritten and messages about the current story stay true. Each slot's story is
 * remembered as a string drawn from its metadata, and RequireNoOtherStory checks it before a
 * write. For the current story, StoryAt records place and metadata, and StoredStory judges them
 * anew once the file's identity has changed. SawFile has to follow each read or write of the file,
 * as both checks for a changed file build on it.
 */
#include "persistence/DiskKnowledge.h"

#include "engine/core/Files.h"
#include "engine/host/Platform.h"

#include "persistence/DirectorySavegameManager.h"
#include "persistence/SaveLoad.h"
#include "persistence/SavegameManagerException.h"
#include "persistence/XmlSavegame.h"

namespace sorvane {
namespace {

// Null both for a missing entry and for one without data. The pointer leads into the container and
// holds only as long as its entries are not changed.
const std::string* EntryOf(const GeneralData& container, const std::string& key) {
  const auto entry = std::ranges::find(container.allDataBytes, key, &DataBytes::key);
  return entry == container.allDataBytes.end() || !entry->data ? nullptr : &*entry->data;
}

}  // namespace

DiskKnowledge& DiskKnowledge::Current() { return PerWorld<DiskKnowledge>(); }

bool DiskKnowledge::ClaimFile(std::string_view file, const std::function<void()>& readAgain) {
  // A file asked about for the first time starts at generation 0; for a known one, try_emplace
  // keeps the generation already recorded.
  auto [readUnder, isNew] = readUnder_.try_emplace(std::string(file), 0);
  return ClaimDataFolderForWriting(readUnder->second, readAgain);
}

// Searches the text instead of parsing it, so that damaged metadata can still tell whose story
// they are. "<created>A</created><story>B</story>" gives "<created>A<story>B"; without a story
// element only the first half remains.
std::string DiskKnowledge::StoryOf(const std::string& rawMetadata) {
  const auto element = [&](std::string_view name) -> std::optional<std::string> {
    const std::size_t from = rawMetadata.find(fmt::format("<{}>", name));
    const std::size_t to = rawMetadata.find(fmt::format("</{}>", name));
    if (from == std::string::npos || to == std::string::npos || to < from) return std::nullopt;
    return rawMetadata.substr(from, to - from);
  };
  const auto created = element("created");
  return created ? *created + element("story").value_or("") : rawMetadata;
}

// Nothing for an empty slot, but an empty string for one with a version and no metadata. The two
// compare as different, which RequireNoOtherStory depends on.
std::optional<std::string> DiskKnowledge::StoryIn(const GeneralData& container, int slot) {
  const std::string directory = DirectorySavegameManager::GetSlotDirectory(slot);
  if (!EntryOf(container, directory + std::string(DirectorySavegameManager::FilenameVersion))) return std::nullopt;
  const std::string* metadata = EntryOf(container, directory + std::string(FilenameMetadata));
  // A slot that holds a version and no metadata is one all the same: nobody writes over it unseen.
  return metadata ? StoryOf(*metadata) : std::string();
}

// Does not ask for the version entry, so it also finds metadata left in a slot whose savegame was
// deleted.
std::optional<std::string> DiskKnowledge::MetadataIn(const GeneralData& container, int slot) {
  const std::string* metadata =
      EntryOf(container, DirectorySavegameManager::GetSlotDirectory(slot) + std::string(FilenameMetadata));
  return metadata ? std::optional(*metadata) : std::nullopt;
}

void DiskKnowledge::ReadAll(const GeneralData& container) {
  for (int slot = 0; slot < std::ssize(slots_); ++slot) Saw(slot, container);
}

void DiskKnowledge::RequireNoOtherStory(int slot, const GeneralData& container) const {
  const std::optional<std::string> there = StoryIn(container, slot);
  // A slot that was empty when last seen and now holds a story fails this comparison, as nothing
  // differs from any string.
  if (!there || there == slots_.at(slot)) return;
  throw SavegameManagerException(SavegameManagerException::ErrorCode::AnotherGamesStory, fmt::format("slot {}", slot),
                                 "Another game has stored a story in this slot since this one last read or wrote it");
}

// Device, inode, size and time of change in nanoseconds: 1.5 seconds become 1'500'000'000. Nothing
// if no path is set or the file cannot be examined.
std::optional<DiskKnowledge::FileIdentity> DiskKnowledge::IdentityOfFile() const {
  struct stat status{};
  if (file_.empty() || stat(file_.c_str(), &status) != 0) return std::nullopt;
  return FileIdentity{status.st_dev, status.st_ino, status.st_size,
                      status.st_mtim.tv_sec * 1'000'000'000 + status.st_mtim.tv_nsec};
}

// A file that was missing then and is missing now counts as unchanged.
bool DiskKnowledge::FileChangedSince() const { return IdentityOfFile() != seen_; }

void DiskKnowledge::SawFile() { seen_ = IdentityOfFile(); }

namespace {

std::optional<GameMetadata> Parsed(const std::optional<std::string>& raw) {
  if (!raw) return std::nullopt;
  try {
    return DeserializeMetadataPart(*raw);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

const DiskKnowledge::Stored& DiskKnowledge::StoredStory(int slot) {
  // Judge never leads out of Nowhere; only StoryAt does, so there is no need to look at the file.
  if (story_.stored.place == Place::Nowhere) return story_.stored;
  const std::optional<FileIdentity> now = IdentityOfFile();
  if (now == story_.judgedFrom) return story_.stored;
  // Noted before the reading, so that a file that cannot be read is not tried again until it
  // changes.
  story_.judgedFrom = now;
  GeneralData container;
  try {
    container = ConvertFromBinary<GeneralData>(ReadRegularFile(file_, SaveLoadBase::kLargestFile)).value_or(container);
  } catch (const std::exception&) {
    // Gone, or not to be read: nothing there is known to hold the story.
  }
  // After a failed reading the container is empty, so Judge finds no story in the slot and sets
  // the place to Nowhere.
  Judge(slot, container);
  return story_.stored;
}

// Starts a fresh record, in which olderCopy is false again. SawFile must have run first: with an
// outdated seen_, the next StoredStory would read the file again.
void DiskKnowledge::StoryAt(int slot, Place place, const GeneralData& container) {
  story_.story = StoryIn(container, slot);
  story_.written = MetadataIn(container, slot);
  story_.stored = {.place = place, .metadata = Parsed(story_.written)};
  story_.judgedFrom = seen_;
}

// The other places stay as they are: a story that is Nowhere has no earlier save to fall back on.
void DiskKnowledge::SaveFailed() {
  if (story_.stored.place == Place::ThisScene) story_.stored.place = Place::EarlierScene;
}

void DiskKnowledge::Judge(int slot, const GeneralData& container) {
  Stored& stored = story_.stored;
  if (stored.place == Place::Nowhere) return;
  if (StoryIn(container, slot) != story_.story) {
    // Its slot has lost it, as where the folder was removed, or holds another game's story: as far as the disk knows,
    // it was never saved.
    Log::Info("The story of slot {} is no longer on the disk", slot);
    stored = {};
    return;
  }
  const std::optional<std::string> there = MetadataIn(container, slot);
  // The same bytes as this game wrote or loaded, so there is nothing to correct.
  if (there == story_.written) return;
  stored.metadata = Parsed(there);
  const std::optional<GameMetadata> written = Parsed(story_.written);
  // Another copy of it, as one put back from a backup: one of an earlier save, unless only its settings differ, and
  // one of an earlier scene where it goes on at another.
  if (!stored.metadata || !written || stored.metadata->modified.game != written->modified.game) {
    stored.olderCopy = true;
    const bool sameScene =
        stored.metadata && written && stored.metadata->StorySceneToResume() == written->StorySceneToResume();
    // A copy from the scene that this one resumes at leaves the place alone. Metadata that cannot
    // be parsed count as an earlier scene.
    if (stored.place == Place::ThisScene && !sameScene) stored.place = Place::EarlierScene;
  }
}

}  // namespace sorvane
