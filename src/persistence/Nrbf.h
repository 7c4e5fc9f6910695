// The container file's format: the few object graphs that it holds, as MS-NRBF streams. Bytes are std::strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sorvane {

struct DataBytes {
  std::string key;
  std::optional<std::string> data;

  bool operator==(const DataBytes&) const = default;
};

struct GeneralData {
  /// The savegame slots' entries.
  std::vector<DataBytes> allDataBytes;
  /// The entries of the whole installation.
  std::vector<DataBytes> commonData;

  bool operator==(const GeneralData&) const = default;
};

std::string ConvertToBinary(int value);
std::string ConvertToBinary(const std::string& value);
std::string ConvertToBinary(const std::vector<int>& value);
std::string ConvertToBinary(const GeneralData& value);

/// T is one of the four types above. Nothing unless the bytes are a whole stream of just that; safe on any input.
template <class T>
std::optional<T> ConvertFromBinary(std::string_view bytes);

}  // namespace sorvane
