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
  return std::filesystem::exists(GetSaveFilePath(fileName));
}

std::filesystem::path EditorSaveLoad::GetSaveFilePath(std::string_view fileName) const {
  return World::Current().options.dataDirectory / directoryName_ / fileName;
}

std::string EditorSaveLoad::KeepAside(std::string_view fileName) {
  return KeepFileAside(GetSaveFilePath(fileName)).filename().string();
}

}  // namespace sorvane
