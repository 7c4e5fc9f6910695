/*
 * Turns the arguments of colour and icon commands into rich-text tags. Fixed tables map names to
 * colour codes and icon names to a sheet and an index. Both commands resolve their arguments once,
 * on construction, and build the tags later from what they stored. The icon borrows the colour
 * command's parser for its optional second argument, so both accept the same colours.
 */
#include "text-language/Formatting.h"

#include <fmt/format.h>

#include <algorithm>
#include <iostream>

#include "text-language/Errors.h"
#include "text-language/Grammar.h"

namespace loquex {
namespace {

// Serves both the glyphs listed below without a colour and the icons whose command names none.
constexpr std::string_view kWhite = "#ffffff";

struct NamedColor {
  std::string_view name, code;
};

// Names are compared whole and with their case: "red" is found, "Red" is not, and "key" does not
// cover "key-w". Several names may share a code, as "aqua" and "cyan" do.
constexpr NamedColor kColors[] = {{"aqua", "#00ffff"},
                                  {"black", "#000000"},
                                  {"blue", "#0000ff"},
                                  {"brown", "#a52a2a"},
                                  {"cyan", "#00ffff"},
                                  {"darkblue", "#0000a0"},
                                  {"fuchsia", "#ff00ff"},
                                  {"green", "#008000"},
                                  {"grey", "#808080"},
                                  {"lightblue", "#add8e6"},
                                  {"lime", "#00ff00"},
                                  {"magenta", "#ff00ff"},
                                  {"maroon", "#800000"},
                                  {"navy", "#000080"},
                                  {"olive", "#808000"},
                                  {"orange", "#ffa500"},
                                  {"purple", "#800080"},
                                  {"red", "#ff0000"},
                                  {"silver", "#c0c0c0"},
                                  {"teal", "#008080"},
                                  {"white", "#ffffff"},
                                  {"yellow", "#ffff00"},
                                  // Those of the buttons.
                                  {"key", "#00ffff"},
                                  {"mb", "#ffffff"},
                                  {"xb-a", "#3CDB4E"},
                                  {"xb-b", "#D04242"},
                                  {"xb-x", "#40CCD0"},
                                  {"xb-y", "#ECDB33"},
                                  {"ps-cross", "#7db4e9"},
                                  {"ps-circle", "#ff6666"},
                                  {"ps-square", "#ff69f8"},
                                  {"ps-triangle", "#40e2a0"}};

/// Buttons without a colour of their own.
constexpr std::string_view kWhiteGlyphs[] = {"xb-ls-up",      "xb-ls-down",
                                             "xb-ls-left",    "xb-ls-right",
                                             "xb-rt",         "xb-menu",
                                             "xb-view",       "xb-ls",
                                             "xb-ls-press",   "xb-lt",
                                             "xb-ls-up-down", "xb-ls-left-right",
                                             "ps-ls-up",      "ps-ls-down",
                                             "ps-ls-left",    "ps-ls-right",
                                             "ps-r2",         "ps-options",
                                             "ps-share",      "ps-l2",
                                             "ps-ls",         "ps-ls-press",
                                             "ps-ls-up-down", "ps-ls-left-right",
                                             "sw-b",          "sw-a",
                                             "sw-y",          "sw-x",
                                             "sw-ls",         "sw-ls-up",
                                             "sw-ls-down",    "sw-ls-left",
                                             "sw-ls-right",   "sw-ls-left-right",
                                             "sw-ls-press",   "sw-ls-up-down",
                                             "sw-minus",      "sw-plus",
                                             "sw-zl",         "sw-zr"};

struct IconSheet {
  std::string_view name;
  /// The first has the index 1.
  std::vector<std::string_view> icons;
};

// An icon's place in its list is the index that goes into the tag, so inserting or removing a name
// shifts all those after it. The sheets are searched from the top and the first match wins, so a
// name should stand in one sheet only. The first sheet is also the fallback for unknown icons and
// has to remain the keyboard's.
const IconSheet kIconSheets[] = {
    {"text-symbols_kb",
     {"key-w",       "key-a",    "key-s",     "key-d",         "key-shift", "key-e",    "key-esc",
      "key-space",   "key-c",    "key-h",     "key-n",         "key-tab",   "key-left", "key-up",
      "key-right",   "key-down", "key-enter", "key-backspace", "mb-left",   "mb-right", "key-left-right",
      "key-up-down", "key-0",    "key-1",     "key-2",         "key-3",     "key-4",    "key-5",
      "key-6",       "key-7",    "key-8",     "key-9",         "key-w-s",   "key-a-d",  "key-q"}},
    {"text-symbols_xb",
     {"xb-ls-up", "xb-ls-down", "xb-ls-left", "xb-ls-right", "xb-a", "xb-b", "xb-x", "xb-y", "xb-menu", "xb-view",
      "xb-ls-press", "xb-lt", "xb-rt", "xb-ls-up-down", "xb-ls-left-right", "xb-ls"}},
    {"text-symbols_ps",
     {"ps-ls-up", "ps-ls-down", "ps-ls-left", "ps-ls-right", "ps-cross", "ps-circle", "ps-square", "ps-triangle",
      "ps-options", "ps-share", "ps-ls-press", "ps-l2", "ps-r2", "ps-ls-up-down", "ps-ls-left-right", "ps-ls"}},
    {"text-symbols_sw",
     {"sw-ls-up", "sw-ls-down", "sw-ls-left", "sw-ls-right", "sw-b", "sw-a", "sw-y", "sw-x", "sw-plus", "sw-minus",
      "sw-ls-press", "sw-zl", "sw-zr", "sw-ls-up-down", "sw-ls-left-right", "sw-ls"}},
    {"text-symbols_mb",
     {"inv-icon", "outlines-icon", "number-pad-icon", "cell-icon", "interact-icon", "sprint-icon", "pause-icon",
      "stick-icon", "stick-left-right-icon", "stick-up-down-icon", "stick-up-icon", "stick-down-icon", "back-icon"}},
    {"text-symbols_non-input", {"1", "2", "3", "4"}},
};

}  // namespace

// The base checks the count before arguments[0] is read. The colour is parsed even when tags are
// ignored, so a malformed one throws in either mode, and Equals has a code to compare.
LqfColor::LqfColor(Arguments arguments, bool ignoreColorTags)
    : LqFormatting(arguments, 1, 1),
      hexCode_(ParseToColorHexCode(arguments[0], 0)),
      ignoreColorTags_(ignoreColorTags) {}

// Tries the named colours, then the white glyphs, then a literal code. The position is only passed
// on to the exception, since the colour is argument 0 of a colour command but argument 1 of an
// icon.
std::string LqfColor::ParseToColorHexCode(std::string_view argument, int position) {
  if (const auto* named = std::ranges::find(kColors, argument, &NamedColor::name); named != std::end(kColors)) {
    return std::string(named->code);
  }
  if (std::ranges::count(kWhiteGlyphs, argument) > 0) return std::string(kWhite);
  // A code needs six digits: "#ff00ff" comes back as it is, while "#fff" yields no token and ends
  // in the exception. The case is kept, so "#FF0000" and "red", which gives "#ff0000", are
  // different colours to Equals.
  if (const auto token = MatchToken(argument); token && token->type == TokenType::HEXCODE)
    return std::string(token->text);
  throw MalformedArgumentException(position, argument);
}

// The members start out as the fallback: the first sheet, with iconIndex_ at its default of 0. A
// bad colour throws from the initialiser list, before any icon is looked up.
LqfIcon::LqfIcon(Arguments arguments)
    : LqFormatting(arguments, 1, 2),
      spriteSheetName_(kIconSheets[0].name),
      hexColor_(arguments.size() > 1 ? LqfColor::ParseToColorHexCode(arguments[1], 1) : kWhite) {
  for (const auto& [sheet, icons] : kIconSheets) {
    if (const auto icon = std::ranges::find(icons, arguments[0]); icon != icons.end()) {
      // The name points into a string literal of the table, so it is valid for as long as the
      // command lives.
      spriteSheetName_ = sheet;
      // The offset counts from 0 and the index from 1: "key-a", second in its sheet, has offset 1
      // and gets index 2. No known icon ends up with 0.
      iconIndex_ = static_cast<int>(icon - icons.begin()) + 1;
      return;
    }
  }
  // Reached only when no sheet has the name. Unlike a bad colour this does not throw, so the
  // command still exists and yields a tag.
  std::cerr << "Invalid text icon id: " << arguments[0] << '\n';
}

std::string LqfIcon::GetOpeningTag() const {
  // For "xb-a" without a colour this names the sheet "text-symbols_xb", index 5 and the colour
  // #ffffff.
  return fmt::format(R"(<sprite="{}" index={} color={}>)", spriteSheetName_, iconIndex_, hexColor_);
}

// Walks the same table as the constructor's search, so an icon added there shows up here by
// itself. Each gets an expression of its own, followed by a space.
std::string LqfIcon::CreateLoquexStringWithAllIconCommandsInARow() {
  std::string text;
  for (const IconSheet& sheet : kIconSheets) {
    for (const std::string_view icon : sheet.icons) text += fmt::format(R"(\[g:{}] )", icon);
  }
  return text;
}

}  // namespace loquex
