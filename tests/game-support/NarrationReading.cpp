/*
 * Adds up, frame by frame, how long each line of the scrolling subtitle stood opaque and
 * uncovered, and judges whether that was long enough to read it. Watch has to be called once for
 * each frame stepped, since it sees only what shows at that moment. A text that changes, or
 * returns after the strip was gone, opens a new narration. Unread and WasRead then hold each
 * line's total against its length at the reader's pace.
 */
#include "game-support/NarrationReading.h"

#include "dialogs/SubtitleReader.h"
#include "engine/text/RichText.h"
#include "engine/ui/Text.h"
#include "game-support/LineWords.h"
#include "support/DrawnOver.h"

namespace sorvane {
namespace {

/// Where a line may count as whole: its fade at an edge of the strip has ended.
constexpr float kOpaque = 0.999f;

}  // namespace

std::u32string_view NarrationReading::Line::Words(const std::u32string& characters) const {
  return LineWords(characters, begin, end);
}

double NarrationReading::Line::SecondsToRead(const std::u32string& characters) const {
  return static_cast<double>(Words(characters).size()) / SubtitleReader::kReadingPace;
}

std::vector<std::string> NarrationReading::Narration::Unread() const {
  std::vector<std::string> unread;
  for (const Line& line : lines) {
    if (!line.Words(characters).empty() && line.seconds < line.SecondsToRead(characters)) {
      unread.push_back(fmt::format("{:.1f} of {:.1f} s: {}", line.seconds, line.SecondsToRead(characters),
                                   EncodeUtf8(line.Words(characters))));
    }
  }
  return unread;
}

void NarrationReading::Watch(double seconds, std::string_view place) {
  const auto reader = Find<SubtitleReader>();
  if (!reader || !reader->IsShowing()) {
    // Told again, it is told anew.
    lastText_.clear();
    return;
  }
  const Ref<Text> text = reader->ScrollingText();
  if (text->text.empty()) return;
  // The list is public and may have been emptied while the same text still shows, so it is tested
  // too: back() below needs an entry.
  if (narrations.empty() || text->text != lastText_) {
    lastText_ = text->text;
    narrations.push_back(
        {.place = std::string(place), .characters = RichText::Parse(text->text, text->richText).characters});
  }
  Narration& narration = narrations.back();
  const std::vector<Rect> over = DrawnOver(*text);
  for (const Text::ShownLine& shown : text->ShownLines()) {
    if (shown.begin >= shown.end) continue;
    // A line is known by where it begins, so it keeps its total while it scrolls, and its seconds
    // need not be unbroken.
    auto line = std::ranges::find_if(narration.lines, [&](const Line& each) { return each.begin == shown.begin; });
    if (line == narration.lines.end()) line = narration.lines.insert(narration.lines.end(), {shown.begin, shown.end});
    const bool covered = std::ranges::any_of(over, [&](const Rect& area) { return area.Overlaps(shown.onScreen); });
    if (shown.opacity >= kOpaque && !covered) line->seconds += seconds;
  }
}

bool NarrationReading::WasRead(std::string_view words) const {
  const std::u32string wanted = DecodeUtf8(words);
  return std::ranges::any_of(narrations, [&](const Narration& narration) {
    // Empty words would match at once and cover all of their zero characters, and so count as
    // read.
    for (auto at = narration.characters.find(wanted); at != std::u32string::npos && !wanted.empty();
         at = narration.characters.find(wanted, at + 1)) {
      std::size_t covered = 0;
      const bool read = std::ranges::all_of(narration.lines, [&](const Line& line) {
        // Ten wanted characters at 5, over lines from 0 to 8 and from 8 to 20, give 3 and 7. A
        // line that is touched in part must still have stood long enough for the whole of it.
        const std::size_t from = std::max(line.begin, at), to = std::min(line.end, at + wanted.size());
        if (from >= to) return true;
        covered += to - from;
        return line.seconds >= line.SecondsToRead(narration.characters);
      });
      // A line that never showed is not in the list and cannot fail the test above; only the count
      // gives it away.
      if (read && covered == wanted.size()) return true;
    }
    return false;
  });
}

std::vector<std::string> NarrationReading::Unread() const {
  std::vector<std::string> unread;
  for (const Narration& narration : narrations) std::ranges::move(narration.Unread(), std::back_inserter(unread));
  return unread;
}

}  // namespace sorvane
