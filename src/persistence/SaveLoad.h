// The file backend of the storage container. A platform with storage of its own derives another.
#pragma once

#include <filesystem>

#include "Game.h"

namespace sorvane {

/// Failures are thrown as std::system_error.
class SaveLoadBase : public Component {
 public:
  /// No real container comes near it. A larger file is not read, so that one that only begins like a container cannot
  /// take all the memory.
  static constexpr std::uintmax_t kLargestFile = 64 << 20;

  void Init(std::string_view directoryName) { directoryName_ = directoryName; }

  /// Replaces the file in one step.
  virtual void WriteToFile(std::string_view fileName, std::string_view bytes) = 0;
  /// Only a regular file of at most kLargestFile bytes.
  virtual std::string GetSavedData(std::string_view fileName) const = 0;
  /// Whether there is anything under that name, even a link that leads nowhere.
  virtual bool IsSaveExist(std::string_view fileName) const = 0;
  /// Makes the folder that holds the files, if need be. Throws std::system_error if there can be none.
  virtual void MakeFolder() const = 0;
  virtual std::filesystem::path GetSaveFilePath(std::string_view fileName) const = 0;
  /// Moves the file to a name that no other has, and returns that name.
  virtual std::string KeepAside(std::string_view fileName) = 0;

 protected:
  std::string directoryName_;
};

/// Plain files in a folder of the host's data directory.
class EditorSaveLoad : public SaveLoadBase {
 public:
  void WriteToFile(std::string_view fileName, std::string_view bytes) override;
  std::string GetSavedData(std::string_view fileName) const override;
  bool IsSaveExist(std::string_view fileName) const override;
  void MakeFolder() const override;
  std::filesystem::path GetSaveFilePath(std::string_view fileName) const override;
  std::string KeepAside(std::string_view fileName) override;
};

}  // namespace sorvane
