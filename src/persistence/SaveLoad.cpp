#include "persistence/SaveLoad.h"

#include "engine/core/Files.h"

namespace sorvane {

void EditorSaveLoad::WriteToFile(std::string_view fileName, std::string_view bytes) {
  WriteFileAtomically(GetSaveFilePath(fileName), bytes);
}

std::string EditorSaveLoad::GetSavedData(std::string_view fileName) const {
  return ReadRegularFile(GetSaveFilePath(fileName), kLargestFile);
}

bool EditorSaveLoad::IsSaveExist(std::string_view fileName) const {
  // Not through the links: one that loops is in the way of every write, and must be found to be set aside.
  return std::filesystem::exists(std::filesystem::symlink_status(GetSaveFilePath(fileName)));
}

void EditorSaveLoad::MakeFolder() const {
  namespace fs = std::filesystem;
  const fs::path folder = World::Current().options.dataDirectory / directoryName_;
  std::error_code error, ignored;
  fs::create_directories(folder, error);
  if (fs::is_directory(folder, ignored)) return;
  // What stands in the way, if it is a file where a folder would have to be.
  for (fs::path above = folder; above.has_relative_path(); above = above.parent_path()) {
    if (const auto status = fs::status(above, ignored); fs::exists(status) && !fs::is_directory(status)) {
      throw fs::filesystem_error("is no folder", above, std::make_error_code(std::errc::not_a_directory));
    }
  }
  throw fs::filesystem_error("cannot be made", folder,
                             error ? error : std::make_error_code(std::errc::not_a_directory));
}

std::filesystem::path EditorSaveLoad::GetSaveFilePath(std::string_view fileName) const {
  return World::Current().options.dataDirectory / directoryName_ / fileName;
}

std::string EditorSaveLoad::KeepAside(std::string_view fileName) {
  return KeepFileAside(GetSaveFilePath(fileName)).filename().string();
}

}  // namespace sorvane
