#include "persistence/SaveLoad.h"

#include "engine/core/Files.h"

namespace sorvane {

void EditorSaveLoad::WriteToFile(std::string_view fileName, std::string_view bytes) {
  WriteFileAtomically(GetSaveFilePath(fileName), bytes);
}

std::string EditorSaveLoad::GetSavedData(std::string_view fileName) const {
  return ReadWholeFile(GetSaveFilePath(fileName));
}

bool EditorSaveLoad::IsSaveExist(std::string_view fileName) const {
  return std::filesystem::exists(GetSaveFilePath(fileName));
}

std::filesystem::path EditorSaveLoad::GetSaveFilePath(std::string_view fileName) const {
  return World::Current().options.dataDirectory / directoryName_ / fileName;
}

std::string EditorSaveLoad::KeepAside(std::string_view fileName) {
  for (int number = 1;; ++number) {
    std::string name = fmt::format("{}.unreadable-{}", fileName, number);
    if (IsSaveExist(name)) continue;
    std::filesystem::rename(GetSaveFilePath(fileName), GetSaveFilePath(name));
    return name;
  }
}

}  // namespace sorvane
