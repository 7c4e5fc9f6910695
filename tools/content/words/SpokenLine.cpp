/*
 * Turns one line of dialogue into a node. A regular expression splits the speaker from the words;
 * the words are then read from left to right, and a mark in brackets either sets a field of the
 * line or becomes a command of the text language where it stood. The same reader serves plain
 * texts, which have no line to set and so refuse marks. Mistakes are thrown with their place in
 * the source.
 */
#include "words/SpokenLine.h"

#include <regex>

#include "driver/Text.h"

namespace content {
namespace {

using sorvane::XmlDialogNode;
using SpeakerMatch = std::match_results<std::string_view::const_iterator>;

constexpr std::string_view kDefaultPause = "0.4";

/// The marks that act where they stand, and their commands in the text language.
const std::map<std::string_view, std::string_view> kInlineMarks{
    {"start", "e"}, {"wait", "w"}, {"play", "ew"}, {"pause", "p"}};

// The match must begin at the first character, and the colon needs a space or the end after it, so
// `a:b` names no speaker. In `?dize=old-man/Smile: Hi` the groups are `?`, `dize`, `old-man` and
// `Smile`. The match points into `text`, which must outlive it.
bool MatchSpeaker(std::string_view text, SpeakerMatch& match) {
  static const std::regex kSpeaker(R"((\?)?([a-z][a-z0-9-]*)(?:=([a-z0-9-]+))?(?:/(\w*))?:( |$))");
  return std::regex_search(text.begin(), text.end(), match, kSpeaker, std::regex_constants::match_continuous);
}

/// Applies a mark to the line, and answers what takes its place in the text.
std::string ApplyMark(std::string_view mark, SpokenLine& line, const Location& where) {
  XmlDialogNode& node = line.node;
  auto words = Words(mark);
  if (words == std::vector<std::string_view>{"pause"}) words.push_back(kDefaultPause);
  const bool isDeferred = !words.empty() && words[0] == "then";
  // `[then set met]` loses its first word here and goes on as a `set`; `isDeferred` was read
  // before that and still gives it the later moment.
  if (isDeferred && words.size() == 3 && words[1] == "set") words.erase(words.begin());
  const std::string_view verb = words.size() == 2 ? words[0] : "";
  const std::string_view moment = isDeferred ? XmlDialogNode::kAfterDialog : XmlDialogNode::kAtOnce;

  if (kInlineMarks.contains(verb)) return fmt::format("\\[{}:{}]", kInlineMarks.at(verb), words[1]);
  if (verb == "fire" || verb == "then") {
    if (!node.sceneEventId.empty()) throw Mistake(where, "a line takes one fire or then; use [start id] for more");
    node.influencesSceneLogic = moment;
    node.sceneEventId = words[1];
  } else if (verb == "set") {
    if (!node.influences.empty()) throw Mistake(where, "a line takes one set; move this one to another line");
    const bool isNegated = words[1].starts_with('!');
    node.hasRelevance = moment;
    // `[set !met]` gives `met` and `false`: the bool counts as 0 or 1 characters to skip.
    node.influences = words[1].substr(isNegated);
    node.outcome = isNegated ? "false" : "true";
  } else if (verb == "gate") {
    node.gated = words[1];
  } else if (verb == "choices") {
    line.choicesOf = words[1];
  } else {
    throw Mistake(where, fmt::format("[{}] is no mark of a line; use fire, then, set, gate, choices, start, wait, play "
                                     "or pause with one name, or [[ for a plain bracket",
                                     mark));
  }
  return {};
}

std::string ReadText(std::string_view rest, SpokenLine* line, const Location& where) {
  const auto take = [&](std::size_t count) { return std::exchange(rest, rest.substr(count)).substr(0, count); };
  const auto takeBracket = [&] {
    if (rest.find(']') == rest.npos) throw Mistake(where, "a [ is not closed; add the ]");
    return take(rest.find(']') + 1);
  };

  std::string text;
  bool isItalic = false;
  while (!rest.empty()) {
    // The order of the branches matters: a command already in the text language is copied up to
    // its `]`, so an `_` within it starts no italics, and `[[` must be tried before a single `[`.
    if (rest.starts_with("\\\\")) {
      text += take(2);
    } else if (rest.starts_with("\\[")) {
      text += takeBracket();
    } else if (rest.starts_with("[[")) {
      text += take(2)[0];
    } else if (rest.starts_with('[')) {
      if (!line)
        throw Mistake(where, "only a spoken line takes marks; move it to one, or write [[ for a plain bracket");
      const std::string_view mark = takeBracket();
      const std::string command = ApplyMark(mark.substr(1, mark.size() - 2), *line, where);
      // Spaces on both sides of a mark would leave two: `Well [fire x] then` becomes `Well then`.
      if (text.ends_with(' ') && (rest.empty() || rest.starts_with(' '))) text.pop_back();
      text += command;
    } else if (rest.starts_with('_')) {
      take(1);
      isItalic = !isItalic;
      text += isItalic ? "\\[i]" : "\\\\";
    } else {
      text += take(1);
    }
  }
  if (isItalic) throw Mistake(where, "an _ is not closed; add the second");
  if (engine::IsBlank(text)) throw Mistake(where, "this has no words; write at least '...'");
  return std::string(Trim(text));
}

}  // namespace

bool StartsWithSpeaker(std::string_view text) {
  SpeakerMatch match;
  return MatchSpeaker(text, match);
}

SpokenLine ParseSpokenLine(std::string_view text, const Location& where) {
  // Follows the order of the groups in MatchSpeaker's expression, from 1 because 0 is the whole
  // match.
  enum Group { kStranger = 1, kSpeaker, kName, kEmotion };
  SpeakerMatch match;
  if (!MatchSpeaker(text, match)) {
    throw Mistake(where,
                  "this is no line of a dialogue; write 'speaker: text' with the speaker in lower case, or '* choice', "
                  "'@label' or '-> label'");
  }
  SpokenLine line;
  auto& speaker = line.node.speaker;
  speaker.id = match[kSpeaker];
  speaker.lsref = "characters." + match.str(match[kName].matched ? kName : kSpeaker);
  // Only the shown name changes; `speaker.id` stays as written.
  if (match[kStranger].matched) speaker.lsref = kStrangerNameId;
  if (match[kEmotion].matched) line.node.emotion = match[kEmotion];
  line.node.inhalt.text = ReadText(text.substr(match.length()), &line, where);
  return line;
}

std::string PlainText(std::string_view text, const Location& where) { return ReadText(text, nullptr, where); }

}  // namespace content
