// The storage container: all persistent data as keyed blocks of bytes in one file, which every change rewrites.
#pragma once

#include "Game.h"
#include "persistence/DiskKnowledge.h"
#include "persistence/Nrbf.h"
#include "utility/Singletons.h"

namespace sorvane {

class SaveLoadBase;

/// A value that an entry holds as it is. Any other (int, string, list of ints) is stored as a stream of its own.
struct RawBytes {
  std::string bytes;
};

class ConsoleSupport : public PersistentSingleton<ConsoleSupport> {
 public:
  static constexpr std::string_view saveFileName = "saveData";
  static constexpr std::string_view mountName = "Sorvane";

  /// After every attempt to read the file, with whether it had content.
  static inline Event<bool> OnDataLoaded;
  /// For platforms that have accounts.
  static inline Event<bool> onUserSignout, onNewUserSignIn;

  void LoadDataFromFile();

  /// These set an entry and rewrite the file. If that fails they answer false, and the change waits in memory.
  template <class T>
  bool WriteSlotData(const T& value, std::string_view key) {
    const bool written = Write(generalData_.allDataBytes, key, Encode(value));
    Log::Info("Its working saveLoad");
    return written;
  }
  template <class T>
  bool WriteCommonData(const T& value, std::string_view key) {
    return Write(generalData_.commonData, key, Encode(value));
  }

  /// Nothing if there is no such entry. Throws std::runtime_error if the entry is no T.
  template <class T>
  std::optional<T> LoadSlotData(std::string_view key) const {
    return Load<T>(generalData_.allDataBytes, key);
  }
  template <class T>
  std::optional<T> LoadCommonData(std::string_view key) const {
    return Load<T>(generalData_.commonData, key);
  }

  /// Runs `writes` and rewrites the file once for all of them. If either fails, this throws (std::system_error for
  /// the file) and both the file and the container are as they were.
  void Commit(const std::function<void()>& writes);

  /// What the file held when last read, with the writes since.
  const GeneralData& Container() const { return generalData_; }

  /// Whether the folder of the file is there and refuses to take it, as on a disk that has become read-only.
  bool FolderTakesNoFiles() const;

  /// In memory only.
  void ClearAllSlotData() { generalData_.allDataBytes.clear(); }

  /// The name under which the last file that could not be read is kept, once; then nothing until another is found.
  std::optional<std::string> TakeNameOfUnreadableFile() { return std::exchange(keptUnreadableFileAs_, std::nullopt); }
  using FolderProblem = DiskKnowledge::FolderProblem;

 protected:
  void OnInstanceCreated() override;

 private:
  using Entries = std::vector<DataBytes>;

  /// Writing std::nullopt removes the entry.
  static std::optional<std::string> Encode(std::nullopt_t) { return std::nullopt; }
  static std::optional<std::string> Encode(const RawBytes& value) { return value.bytes; }
  static std::optional<std::string> Encode(const auto& value) { return ConvertToBinary(value); }

  template <class T>
  static std::optional<T> Load(const Entries& entries, std::string_view key) {
    const auto entry = std::ranges::find(entries, key, &DataBytes::key);
    if (entry == entries.end()) return std::nullopt;
    if (entry->data) {
      if constexpr (std::is_same_v<T, RawBytes>) {
        return RawBytes{*entry->data};
      } else if (auto value = ConvertFromBinary<T>(*entry->data)) {
        return value;
      }
    }
    throw std::runtime_error(fmt::format("The stored entry '{}' cannot be read", key));
  }

  bool Write(Entries& entries, std::string_view key, std::optional<std::string> data);
  /// Answers whether it had content.
  bool ReadFile();
  /// Before every write, under the rule of ClaimDataFolderForWriting and of DiskKnowledge. Throws std::system_error
  /// where another game holds the folder.
  void ClaimFile();
  /// Logs and throws std::system_error.
  void WriteFile();
  /// Renames a file that could not be read, so that no write replaces it. Throws std::system_error.
  void KeepUnreadableFileAside();
  /// The same at once after reading; if it fails, the file stays in the way of the first write.
  void SetUnreadableFileAside();
  void FindFolderProblem();

  Ref<SaveLoadBase> saveLoad_;
  GeneralData generalData_;
  bool committing_ = false;
  /// The file could not be read. It may still be someone's savegames, so it is set aside before any write.
  bool fileIsUnreadable_ = false;
  std::optional<std::string> keptUnreadableFileAs_;
};

}  // namespace sorvane
