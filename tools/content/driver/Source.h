// The files under content/, places within them, and the mistakes found at those places.
#pragma once

#include <compare>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace content {

struct Location {
  std::string file;
  /// From 1; 0 for the file as a whole.
  int line = 0;

  static Location Parse(std::string_view text);
  /// "file:line"
  std::string Text() const;
  auto operator<=>(const Location&) const = default;
};

/// Thrown for a mistake in a source. The message says what is wrong and how to mend it.
struct Mistake : std::runtime_error {
  Mistake(Location place, const std::string& message) : runtime_error(message), where(std::move(place)) {}

  Location where;
};

struct Source {
  /// Below its content folder: "scenes/Harbor.scene.yaml".
  std::string name;
  /// As messages show it: "content/scenes/Harbor.scene.yaml".
  std::string path;
  std::string text;
  /// Which content folder it is from. What a later folder defines replaces what an earlier one does.
  int layer = 0;

  Location At(int line = 0) const { return {path, line}; }
  /// The file's own name up to its first dot: "Harbor".
  std::string Stem() const;
};

/// Every file below the folders, by layer and name. A file hides one of the same name in an earlier folder.
std::vector<Source> ReadSources(std::span<const std::filesystem::path> folders);

}  // namespace content
