/*
 * Turns the command line into either Options or an Exit with the status to end with. Each option
 * writes straight into one Options object while the parser runs, and a value that a callback
 * refuses is thrown as a parser error, so it is reported like any other mistake.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include "engine/core/Strings.h"
#include "engine/graphics/Screen.h"

namespace sorvane {
namespace {

using engine::kNativeResolution;
using engine::Vec2i;

constexpr int kUsageError = 2;
constexpr int kLargestWindowSide = 8192;

Vec2i ParseWindowSize(const std::string& text) {
  const auto sides = engine::Split(text, 'x');
  // For "1280" alone, front and back are the same piece and both numbers parse, which is why the
  // count of sides is checked as well.
  const auto width = engine::ParseNumber<int>(sides.front()), height = engine::ParseNumber<int>(sides.back());
  // A side that is no number is empty, and an empty optional compares less than any value, so it
  // fails the minimum check. By the last test both sides hold numbers.
  if (sides.size() != 2 || width < kNativeResolution.x || height < kNativeResolution.y ||
      std::max(width, height) > kLargestWindowSide) {
    throw CLI::ValidationError("--window", fmt::format("'{0}' is no size from {1}x{2} to {3}x{3}", text,
                                                       kNativeResolution.x, kNativeResolution.y, kLargestWindowSide));
  }
  return {*width, *height};
}

}  // namespace

std::variant<Options, Exit> ParseOptions(std::span<const std::string> arguments, std::ostream& out,
                                         std::ostream& errors) {
  Options options;
  CLI::App parser("Sorvane, a detective story in pixels.", "sorvane");
  parser
      .add_option_function<std::string>(
          "--window", [&](const std::string& text) { options.window = ParseWindowSize(text); },
          "Play in a window of this size, whatever the video settings say")
      ->option_text("WxH");
  parser
      .add_option_function<std::string>(
          "--data-dir",
          [&](const std::string& text) {
            // Else it would mean the default folder without a word.
            if (text.empty()) throw CLI::ValidationError("--data-dir", "the data folder needs a name");
            options.dataDirectory = text;
          },
          "Keep savegames and downloads here")
      ->option_text("DIR");
  parser.add_option("--content-url", options.contentUrl, "Fetch a missing or outdated bundle from this web folder")
      ->option_text("URL");
  parser.add_option("--debug-settings", options.debugSettings, "Read the debug switches from this XML file")
      ->option_text("FILE")
      ->check(CLI::ExistingFile);
  parser.add_flag("--verbose", options.verbose, "Print the whole log");
  parser.set_version_flag("--version", "Sorvane " SORVANE_VERSION);

  try {
    // CLI11 takes its arguments from the back of the vector, hence the reversed order.
    parser.parse(std::vector(arguments.rbegin(), arguments.rend()));
  } catch (const CLI::Success& request) {
    // Help and version arrive as exceptions too. Success derives from ParseError, so it must be
    // caught first, or a request for help would be reported as a mistake.
    return Exit{parser.exit(request, out, errors)};
  } catch (const CLI::ParseError& error) {
    errors << "sorvane: " << error.what() << " (see --help)\n";
    return Exit{kUsageError};
  }
  return options;
}

}  // namespace sorvane
