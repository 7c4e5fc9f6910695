/*
 * Turns UTF-8 markup into characters that each carry the index of a style, and converts between
 * UTF-8 and code points. The parser goes through the text once: a tag it accepts changes the list
 * of open tags and adds a style made from that list, and plain characters take the newest style.
 * Open tags are views into the markup, which must stay in place until the parse ends.
 */
#include "engine/text/RichText.h"

#include <bit>

#include "engine/core/ValueType.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = U'\ufffd';
constexpr char32_t kIconCharacter = U'\ufffc';

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading ones give the length of the sequence: none for ASCII, two to four for longer ones.
  // A single one marks a continuation byte, which cannot come first.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  // For E2 82 AC the length is 3, so the lead gives 2; the next bytes make it 0x82 and then
  // 0x20AC.
  char32_t character = lead & (0x7fu >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit is left in the text, to be read as the start of the next
    // character.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return character <= 0x10ffff ? character : kReplacement;
}

/// What follows "name=" in a tag: up to the closing quote, or else the next space.
std::string_view Attribute(std::string_view tag, std::string_view name) {
  const auto found = tag.find(std::string(name) + '=');
  if (found == std::string_view::npos) return {};
  tag.remove_prefix(found + name.size() + 1);
  if (!tag.starts_with('"')) return tag.substr(0, tag.find(' '));
  tag.remove_prefix(1);
  return tag.substr(0, tag.find('"'));
}

class Parser {
 public:
  RichText Parse(std::string_view markup, bool readTags) {
    // Append needs a style to point to, even before the first tag.
    Restyle();
    while (!markup.empty()) {
      // Stops at either bracket, so in "a < b <i>" the first one is plain text and the tag is
      // still read. A tag that ReadTag refuses also goes on as plain characters.
      const auto end = readTags && markup.front() == '<' ? markup.find_first_of("<>", 1) : std::string_view::npos;
      if (end != std::string_view::npos && markup[end] == '>' && ReadTag(markup.substr(1, end - 1))) {
        markup.remove_prefix(end + 1);
      } else if (const char32_t character = TakeCharacter(markup); character != U'\r') {
        Append(character == U'\t' ? U' ' : character);
      }
    }
    return std::move(text_);
  }

 private:
  struct OpenTag {
    std::string_view name, value;
  };

  bool ReadTag(std::string_view tag) {
    const bool closes = tag.starts_with('/');
    if (closes) tag.remove_prefix(1);
    // The main value is stored under the tag's own name: "color=#ff0000" gives "color" and
    // "#ff0000".
    const OpenTag read{tag.substr(0, tag.find('=')), Attribute(tag, tag.substr(0, tag.find('=')))};
    const bool takesColor = read.name == "color" || read.name == "mark";

    if (read.name == "sprite" && !closes) {
      // An icon has a style to itself, without the open tags; the Restyle below brings theirs back
      // for what follows.
      TextStyle& style = text_.styles.emplace_back();
      style.icon = fmt::format("{}/{}", read.value, Attribute(tag, "index"));
      style.color = ParseColor(Attribute(tag, "color"));
      Append(kIconCharacter);
    } else if (!takesColor && read.name != "b" && read.name != "i" && read.name != "font") {
      return false;
    } else if (closes) {
      const auto last = std::ranges::find(open_.rbegin(), open_.rend(), read.name, &OpenTag::name);
      // Closes the innermost tag of that name even if others were opened after it: "<b><i></b>"
      // leaves italic on. The base of the next reverse iterator points at the found element
      // itself.
      if (last != open_.rend()) open_.erase(std::next(last).base());
    } else if (takesColor && !ParseColor(read.value)) {
      return false;
    } else {
      open_.push_back(read);
    }
    Restyle();
    return true;
  }

  void Restyle() {
    TextStyle& style = text_.styles.emplace_back();
    // From the outermost inwards, so that an inner color, mark or font wins, and the outer one
    // returns when it closes.
    for (const auto& [name, value] : open_) {
      style.bold |= name == "b";
      style.italic |= name == "i";
      if (name == "color") style.color = ParseColor(value);
      if (name == "mark") style.mark = ParseColor(value);
      if (name == "font") style.font = value;
    }
  }

  void Append(char32_t character) {
    text_.characters.push_back(character);
    text_.styleOf.push_back(text_.styles.size() - 1);
  }

  RichText text_;
  std::vector<OpenTag> open_;
};

}  // namespace

RichText RichText::Parse(std::string_view markup, bool readTags) { return Parser().Parse(markup, readTags); }

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters.push_back(TakeCharacter(text));
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  const auto add = [&](char32_t bits) { text += static_cast<char>(bits); };
  for (const char32_t c : characters) {
    if (c < 0x80) {
      add(c);
    } else if (c < 0x800) {
      add(0xc0 | (c >> 6));
      add(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
      add(0xe0 | (c >> 12));
      add(0x80 | ((c >> 6) & 0x3f));
      add(0x80 | (c & 0x3f));
    } else {
      add(0xf0 | (c >> 18));
      add(0x80 | ((c >> 12) & 0x3f));
      add(0x80 | ((c >> 6) & 0x3f));
      add(0x80 | (c & 0x3f));
    }
  }
  return text;
}

}  // namespace engine
