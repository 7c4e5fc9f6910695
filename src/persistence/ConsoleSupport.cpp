#include "persistence/ConsoleSupport.h"

#include "engine/core/Files.h"
#include "engine/host/Platform.h"
#include "persistence/DiskKnowledge.h"
#include "persistence/SaveLoad.h"

namespace sorvane {

void ConsoleSupport::OnInstanceCreated() {
  Platform::Current().keepScreenAwake(true);
  Log::enabled = false;
  saveLoad_ = Object::Create("SaveLoad", &object).Add<EditorSaveLoad>();
  saveLoad_->Init(mountName);
  DiskKnowledge::Current().SetFile(saveLoad_->GetSaveFilePath(saveFileName));
}

void ConsoleSupport::LoadDataFromFile() {
  const bool hadContent = ReadFile();
  FindFolderProblem();
  DiskKnowledge& disk = DiskKnowledge::Current();
  disk.noFolder = disk.untoldFolderProblem.has_value();
  // Where there is no folder there is no file to keep: the player is told of the folder alone.
  if (disk.noFolder) fileIsUnreadable_ = false;
  if (fileIsUnreadable_) SetUnreadableFileAside();
  // What the slot menu shows now.
  DiskKnowledge::Current().ReadAll(generalData_);
  OnDataLoaded(hadContent);
}

bool ConsoleSupport::ReadFile() {
  std::string bytes;
  bool read = false;
  fileIsUnreadable_ = false;
  try {
    bytes = saveLoad_->GetSavedData(saveFileName);
    read = true;
  } catch (const std::exception& error) {
    // Whatever else went wrong, the file may be someone's savegames.
    const auto* systemError = dynamic_cast<const std::system_error*>(&error);
    fileIsUnreadable_ = !systemError || systemError->code() != std::errc::no_such_file_or_directory;
    if (fileIsUnreadable_) {
      Log::Error("exception is GetSavedData {}", error.what());
    } else {
      Log::Info("There are no savegames yet: {}", error.what());
    }
  }
  generalData_ = {};
  DiskKnowledge::Current().SetFile(saveLoad_->GetSaveFilePath(saveFileName));
  DiskKnowledge::Current().SawFile();
  if (!bytes.empty()) {
    std::optional<GeneralData> container = ConvertFromBinary<GeneralData>(bytes);
    fileIsUnreadable_ = !container;
    generalData_ = std::move(container).value_or(GeneralData{});
  } else if (read) {
    // Every write puts a whole container, so an empty file is one that the disk lost.
    Log::Error("The savegame file is empty");
    fileIsUnreadable_ = true;
  }
  return !bytes.empty();
}

void ConsoleSupport::ClaimFile() {
  const auto readAgain = [this] {
    Log::Info("The savegames are read again, as another game may have written them since");
    // A lock was taken there, so the folder is there now: what fails from now on is news to the player.
    DiskKnowledge::Current().noFolder = false;
    ReadFile();
    if (fileIsUnreadable_) SetUnreadableFileAside();
  };
  // Should another game have got in where the folder was removed under this one, or where this one could not lock it
  // at start, its savegames are its own.
  DiskKnowledge& disk = DiskKnowledge::Current();
  if (!disk.ClaimFile(saveFileName, readAgain)) {
    // There is a folder now, and the player has not been told that another game has it.
    DiskKnowledge::Current().noFolder = false;
    throw std::system_error(std::make_error_code(std::errc::device_or_resource_busy),
                            fmt::format("Another game holds {}", Platform::DataDirectory().string()));
  }
  // The file is not the one that this game last read or wrote: the folder was removed, or another copy put in its
  // place. What it holds now is what the write must keep.
  if (disk.FileChangedSince()) {
    Log::Info("The savegame file has changed since this game last read or wrote it");
    ReadFile();
    if (fileIsUnreadable_) SetUnreadableFileAside();
  }
}

bool ConsoleSupport::FolderTakesNoFiles() const {
  const std::filesystem::path file = saveLoad_->GetSaveFilePath(saveFileName);
  std::error_code ignored;
  if (!std::filesystem::is_directory(file.parent_path(), ignored) || std::filesystem::is_directory(file, ignored)) {
    return false;
  }
  try {
    ProveWritable(file);
  } catch (const std::system_error&) {
    return true;
  }
  return false;
}

void ConsoleSupport::FindFolderProblem() {
  std::optional<FolderProblem>& problem = DiskKnowledge::Current().untoldFolderProblem;
  problem.reset();
  const std::filesystem::path folder = saveLoad_->GetSaveFilePath(saveFileName).parent_path();
  try {
    saveLoad_->MakeFolder();
  } catch (const std::filesystem::filesystem_error& error) {
    Log::Error("The savegames cannot be kept: {}", error.what());
    problem = {error.path1() == folder
                   ? fmt::format("{} ({})", folder.string(), error.code().message())
                   : fmt::format("{}, as {} is not a folder", folder.string(), error.path1().string())};
    return;
  } catch (const std::system_error& error) {
    Log::Error("The savegames cannot be kept: {}", error.what());
    problem = {error.what()};
    return;
  }
  // A folder that is there but takes no file, as on a read-only disk, is told as one that cannot be made.
  try {
    ProveWritable(saveLoad_->GetSaveFilePath(saveFileName));
  } catch (const std::system_error& error) {
    Log::Error("The savegames cannot be kept: {}", error.what());
    problem = {fmt::format("{} ({})", folder.string(), error.code().message()), true};
  }
}

void ConsoleSupport::SetUnreadableFileAside() {
  try {
    KeepUnreadableFileAside();
  } catch (const std::system_error& error) {
    // Then it stays where it is, and the first write tries again, or fails rather than replace it.
    Log::Error("The unreadable savegame file could not be set aside: {}", error.what());
    keptUnreadableFileAs_ = saveFileName;
  }
}

void ConsoleSupport::KeepUnreadableFileAside() {
  if (saveLoad_->IsSaveExist(saveFileName)) {
    keptUnreadableFileAs_ = saveLoad_->KeepAside(saveFileName);
    Log::Warning("The savegame file could not be read; it is kept as {}", *keptUnreadableFileAs_);
  }
  fileIsUnreadable_ = false;
}

void ConsoleSupport::Commit(const std::function<void()>& writes) {
  try {
    ClaimFile();
  } catch (const std::system_error& error) {
    Log::Error("exception is WriteToFile {}", error.what());
    throw;
  }
  GeneralData before = generalData_;
  try {
    committing_ = true;
    writes();
    committing_ = false;
    WriteFile();
  } catch (...) {
    committing_ = false;
    generalData_ = std::move(before);
    throw;
  }
}

bool ConsoleSupport::Write(Entries& entries, std::string_view key, std::optional<std::string> data) {
  if (!committing_) {
    try {
      ClaimFile();
    } catch (const std::system_error& error) {
      Log::Error("exception is WriteToFile {}", error.what());
      return false;
    }
  }
  const auto entry = std::ranges::find(entries, key, &DataBytes::key);
  if (entry == entries.end()) {
    if (data) entries.push_back({std::string(key), std::move(data)});
  } else if (data) {
    entry->data = std::move(data);
  } else {
    entries.erase(entry);
  }
  try {
    if (!committing_) WriteFile();
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

void ConsoleSupport::WriteFile() {
  try {
    if (fileIsUnreadable_) KeepUnreadableFileAside();
    saveLoad_->WriteToFile(saveFileName, ConvertToBinary(generalData_));
    DiskKnowledge::Current().SawFile();
    // The way to the folder has been cleared: what fails from now on is news to the player.
    DiskKnowledge::Current().noFolder = false;
  } catch (const std::system_error& error) {
    Log::Error("exception is WriteToFile {}", error.what());
    throw;
  }
}

}  // namespace sorvane
