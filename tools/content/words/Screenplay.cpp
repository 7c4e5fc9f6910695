/*
 * Splits a screenplay into the sections under its "==" headers and turns each into a dialogue or a
 * voice-over. A dialogue's header is used up word by word: name, then options and title, then
 * perhaps its first spoken line. The lines below go to ParseDialogueBody. Only then are the
 * settings worked out, because one of them depends on who speaks, and the options come last so
 * that they can overrule them. Each section is tried by itself, so a mistake costs one section.
 */
#include "words/Screenplay.h"

#include "words/DialogueBody.h"
#include "words/Names.h"
#include "words/SpokenLine.h"

namespace content {
namespace {

using sorvane::StorySceneId;
using Settings = sorvane::XmlDialogSettings;

constexpr std::string_view kHeader = "==";
constexpr std::string_view kAlso = "also=";

// A word of the header, the setting it changes and the value it gives to it.
struct Option {
  std::string_view name;
  bool Settings::* setting;
  bool value = true;
};

// A word may stand here more than once and then changes several settings, as "camera" does.
constexpr Option kOptions[] = {
    {"contact", &Settings::contactsPlayer},
    {"nowalk", &Settings::dontWalkToTalkingPosition},
    {"noturn", &Settings::dontTurnTowardsPlayer},
    {"camera", &Settings::fixCamOnNpc},
    {"camera", &Settings::unfixCamFromNpc},
    {"fixcam", &Settings::fixCamOnNpc},
    {"unfixcam", &Settings::unfixCamFromNpc},
    {"group", &Settings::multipleSpeakers},
    {"nogroup", &Settings::multipleSpeakers, false},
    {"logs", &Settings::createMultipleLogEntries},
    {"bubble", &Settings::screenSpace, false},
    {"autoimmobilize", &Settings::autoImmobilizeOnStart},
    {"autonormalize", &Settings::autoNormalizeAfterDialog},
};

std::string_view TakeWord(std::string_view& text) {
  // Without a blank the search finds nothing and the whole text is the word, which leaves the text
  // empty.
  const std::string_view word = text.substr(0, text.find(' '));
  text = Trim(text.substr(word.size()));
  return word;
}

void ApplyOption(std::string_view word, Dialogue& dialogue) {
  if (word.starts_with(kAlso)) {
    // "also=A,B" adds two scenes to the one that the file is named after.
    for (const auto name : Split(word.substr(kAlso.size()), ',')) {
      dialogue.scenes.push_back(Named<StorySceneId>(name, dialogue.where));
    }
    return;
  }
  std::set<std::string_view> known;
  for (const Option& option : kOptions) {
    known.insert(option.name);
    // No early exit on a match, as a later row may have the same name and the set of known names
    // must be complete for the check below.
    if (option.name == word) dialogue.xml.settings.*option.setting = option.value;
  }
  if (!known.contains(word))
    throw Mistake(dialogue.where, fmt::format("'{}' is no option; {}", word, Suggest(word, known)));
}

/// A name far from every known one is taken for a new dialogue, which the game must first be given.
sorvane::Dialog DialogNamed(std::string_view name, const Location& where) {
  if (const auto value = engine::EnumFromName<sorvane::Dialog>(name)) return *value;
  const auto& known = engine::ValueTypeOf<sorvane::Dialog>().choices();
  if (const auto near = NearName(name, {known.begin(), known.end()})) {
    throw Mistake(where, fmt::format("'{}' is no Dialog; did you mean '{}'?", name, *near));
  }
  throw Mistake(where, fmt::format("'{}' is no Dialog yet; for a new one, add the line SORVANE_DIALOG({}, N) at the "
                                   "end of src/dialogs/DialogList.inc, N being one more than the last value there",
                                   name, name));
}

bool HasSeveralPartners(const sorvane::XmlDialog& xml) {
  std::set<std::string_view> partners;
  for (const auto& node : xml.nodes.list) {
    // Lines of "dize" and "dora" do not count, and a partner counts once however often they speak.
    // It takes two different others to make several.
    if (node.speaker.id != "dize" && node.speaker.id != "dora") partners.insert(node.speaker.id);
  }
  return partners.size() > 1;
}

Dialogue ParseDialogue(std::string_view header, const Location& where, std::vector<ScriptLine> body,
                       StorySceneId scene) {
  Dialogue dialogue{.key = std::string(TakeWord(header)), .where = where, .scenes = {scene}};
  dialogue.id = DialogNamed(dialogue.key, where);
  dialogue.xml.id = dialogue.key;
  const std::string stringPrefix = fmt::format("dialogs.{}.", dialogue.key);

  // Collected now and applied at the end, because the settings derived from the title and the
  // nodes would overwrite them.
  std::vector<std::string_view> options;
  // Options and title may come in any order. The loop stops where a speaker begins, and what is
  // left is the first spoken line.
  while (!header.empty() && !StartsWithSpeaker(header)) {
    if (!header.starts_with('"')) {
      options.push_back(TakeWord(header));
      continue;
    }
    const auto close = header.find('"', 1);
    if (close == header.npos) throw Mistake(where, "the title is not closed; add the \"");
    dialogue.xml.title = {.lsref = stringPrefix + "title", .text = PlainText(header.substr(1, close - 1), where)};
    header = Trim(header.substr(close + 1));
  }
  // Blank lines have the indent -1, which would end every block of the body early. They are kept
  // until here because a voice-over needs them.
  std::erase_if(body, [](const ScriptLine& line) { return line.text.empty(); });
  // At indent 0 the line from the header can be answered by choices right below it.
  if (!header.empty()) body.insert(body.begin(), {header, 0, where});
  ParseDialogueBody(body, stringPrefix, dialogue);

  // A title puts the dialogue in screen space unless "bubble" says otherwise.
  dialogue.xml.settings.screenSpace = dialogue.xml.title.has_value();
  dialogue.xml.settings.multipleSpeakers = HasSeveralPartners(dialogue.xml);
  for (const std::string_view option : options) ApplyOption(option, dialogue);
  return dialogue;
}

Voiceover ParseVoiceover(std::string_view name, const Location& where, std::span<const ScriptLine> body,
                         StorySceneId scene) {
  if (Words(name).size() != 1) throw Mistake(where, "write '== voice NAME', and the text on the lines below");
  std::string text;
  for (const ScriptLine& line : body) {
    // Lines are joined by a blank, and a blank line becomes one line break, however many there
    // are: "A", "B", "", "C" gives "A B\nC". Blank lines before the first text add nothing.
    if (!text.empty() && !text.ends_with('\n')) text += line.text.empty() ? '\n' : ' ';
    text += line.text;
  }
  return {std::string(name), where, engine::EnumName(scene), PlainText(text, where)};
}

/// All but the comments.
std::vector<ScriptLine> ScriptLines(const Source& source) {
  std::vector<ScriptLine> lines;
  int number = 0;
  for (const std::string_view line : Split(source.text, '\n')) {
    // Counted before comments are skipped, so the places still match the file.
    ++number;
    if (Trim(line).starts_with('#')) continue;
    // A tab counts as one, like a blank. In a blank line nothing is found, and the cast makes the
    // indent -1.
    lines.push_back({Trim(line), static_cast<int>(line.find_first_not_of(" \t")), source.At(number)});
  }
  return lines;
}

}  // namespace

Screenplay ParseScreenplay(const Source& source, Output& output) {
  Screenplay screenplay{.source = &source};
  // The file must be named after a scene. Otherwise nothing in it is read, and the screenplay
  // returned has no dialogues.
  if (!output.Try([&] { screenplay.scene = Named<StorySceneId>(source.Stem(), source.At()); })) return screenplay;

  const std::vector<ScriptLine> lines = ScriptLines(source);
  const auto isHeader = [](const ScriptLine& line) { return line.text.starts_with(kHeader); };
  for (auto header = lines.begin(), next = header; header != lines.end(); header = next) {
    // A blank line outside a section is passed over by itself. Anything else reaches to the next
    // header, so stray text at the top of the file is reported once and not for each line.
    next = header->text.empty() ? header + 1 : std::find_if(header + 1, lines.end(), isHeader);
    if (header->text.empty()) continue;
    output.Try([&] {
      if (!isHeader(*header)) throw Mistake(header->where, "this is in no dialogue; put '== NAME \"Title\"' above it");
      std::string_view rest = Trim(header->text.substr(kHeader.size()));
      const std::vector<ScriptLine> body(header + 1, next);
      // The blank belongs to the test, so a dialogue whose name merely begins with "voice" remains
      // a dialogue.
      if (rest.starts_with("voice ")) {
        TakeWord(rest);
        screenplay.voiceovers.push_back(ParseVoiceover(rest, header->where, body, screenplay.scene));
      } else {
        screenplay.dialogues.push_back(ParseDialogue(rest, header->where, body, screenplay.scene));
      }
    });
  }
  return screenplay;
}

}  // namespace content
