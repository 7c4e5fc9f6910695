// The command line.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "engine/core/Math.h"

namespace sorvane {

struct Options {
  std::optional<engine::Vec2i> window;
  /// Empty for the user's own.
  std::filesystem::path dataDirectory;
  std::string contentUrl;
  std::filesystem::path debugSettings;
  bool verbose = false;
};

/// The program has nothing more to do than to end with this status.
struct Exit {
  int status;
};

/// Takes the arguments after the program's name. Help and version go to `out`; a mistake gets one line on `errors`.
std::variant<Options, Exit> ParseOptions(std::span<const std::string> arguments, std::ostream& out,
                                         std::ostream& errors);

}  // namespace sorvane
