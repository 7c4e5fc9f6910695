/*
 * Reads the content folders into one list of sources, and converts places to and from their
 * "file:line" form.
 */
#include "driver/Source.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/core/Files.h"
#include "engine/core/ValueType.h"

namespace content {

Location Location::Parse(std::string_view text) {
  const auto colon = text.rfind(':');
  // Text after the last colon that is not a number stays part of the file name, and the line is
  // then 0.
  const auto line = colon == std::string_view::npos ? std::nullopt : engine::ParseNumber<int>(text.substr(colon + 1));
  return line ? Location{std::string(text.substr(0, colon)), *line} : Location{std::string(text)};
}

std::string Location::Text() const { return line > 0 ? fmt::format("{}:{}", file, line) : file; }

std::string Source::Stem() const {
  const std::string file = name.substr(name.rfind('/') + 1);
  return file.substr(0, file.find('.'));
}

std::vector<Source> ReadSources(std::span<const std::filesystem::path> folders) {
  std::map<std::string, Source> byName;
  for (int layer = 0; layer < std::ssize(folders); ++layer) {
    if (!std::filesystem::is_directory(folders[layer])) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folders[layer])) {
      if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
      const std::string name = entry.path().lexically_relative(folders[layer]);
      // Replaces the whole entry, layer included: a name found in folders 0 and 1 leaves one
      // source, of layer 1.
      byName[name] = {name, entry.path(), engine::ReadWholeFile(entry.path()), layer};
    }
  }
  std::vector<Source> sources;
  for (auto& [name, source] : byName) sources.push_back(std::move(source));
  // The map gave the order by name, and a stable sort keeps it within each layer. Definitions::Add
  // needs the lower layers first.
  std::ranges::stable_sort(sources, {}, &Source::layer);
  return sources;
}

}  // namespace content
