/*
 * Collects the texts from string documents, screenplays and the communicator in one list and
 * writes the game's files from it. The order of the steps matters: string documents come first, so
 * that dialogues find ids that already have a text, and the localization comes last, when every
 * step has added its strings. The script is also the result, with what the steps recorded in it.
 */
#include "words/Script.h"

#include "dialogs/XmlSubtitles.h"
#include "engine/core/Xml.h"
#include "words/Communicator.h"
#include "words/SpokenLine.h"

namespace content {
namespace {

void AddStrings(const Node& map, const std::string& prefix, int layer, Script& script, Output& output) {
  for (const Node& entry : map.AsMap()) {
    // Nested maps join their keys with dots, so "start" inside "menu" becomes "menu.start". Each
    // text is tried by itself, and a mistake in one leaves its neighbours in place.
    if (entry.IsMap()) {
      AddStrings(entry, prefix + entry.key + '.', layer, script, output);
    } else {
      output.Try([&] { script.strings.Add({prefix + entry.key, entry.where, entry.AsText()}, layer, output); });
    }
  }
}

void ReadScreenplays(Build& build, Script& script) {
  for (const Source* source : build.Sources("screenplay", ".play")) {
    Screenplay screenplay = ParseScreenplay(*source, build.output);
    for (Dialogue& dialogue : screenplay.dialogues)
      script.dialogues.Add(std::move(dialogue), source->layer, build.output);
    for (Voiceover& voice : screenplay.voiceovers) script.voiceovers.Add(std::move(voice), source->layer, build.output);
    // Files above layer 0 are fixtures and do not count as the screenplay of their scene, though
    // their dialogues and voice-overs are added like the others.
    if (source->layer > 0) {
      script.fixtures.insert(source->path);
    } else if (screenplay.scene != sorvane::StorySceneId::None) {
      script.screenplays.emplace(screenplay.scene, source->At(1));
    }
  }
}

/// With the number in it, because some names differ only in case.
std::string FileNameOf(sorvane::Dialog id) { return fmt::format("{}-{}.xml", static_cast<int>(id), id); }

void WriteDialogues(Script& script, Output& output) {
  // Logs and the choice timer use no fallback text, so every text gets an entry.
  const auto define = [&](const sorvane::XmlLocalizedStringReference& text, const Location& where) {
    // An id that already has a text keeps it. Borrowed choices need this too: they carry the ids
    // of their lender and would otherwise be added twice. A reference without a text adds nothing.
    if (text.text && !script.strings.Find(text.lsref)) script.strings.Add({text.lsref, where, *text.text}, 0, output);
  };
  // Only a default, since a string document with this id has been read before.
  define({.lsref = std::string(kStrangerNameId), .text = "???"}, {});
  for (const Dialogue& dialogue : script.dialogues.entries) {
    const auto& nodes = dialogue.xml.nodes.list;
    if (dialogue.xml.title) define(*dialogue.xml.title, dialogue.where);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      define(nodes[i].inhalt, dialogue.places[i]);
      for (const auto& choice : nodes[i].choices) define(choice, dialogue.places[i]);
    }
    output.Add("Dialogs/" + FileNameOf(dialogue.id), engine::SerializeToXml(dialogue.xml));
  }

  std::string index;
  // Lists the whole enumeration and not just the dialogues written above. Both take the name from
  // FileNameOf, so they agree.
  for (const auto& entry : engine::EnumEntries<sorvane::Dialog>()) {
    index += fmt::format("{}={}\n", static_cast<int>(entry.value), FileNameOf(entry.value));
  }
  output.Add("dialogindex.txt", std::move(index));
}

void WriteSubtitles(Script& script, Output& output) {
  // Sorted by the scene's name and not by the story; within a scene the clips keep the order of
  // the voice-overs.
  std::map<std::string, sorvane::XmlSubtitlesClips> clipsByScene;
  for (const Voiceover& voiceover : script.voiceovers.entries) {
    auto& clip = clipsByScene[voiceover.scene].list.emplace_back();
    clip.name = voiceover.key;
    clip.lsref = "subtitles." + voiceover.key;
    // Added without looking for an earlier one, unlike the texts of dialogues, so a clash of ids
    // is left to Add.
    script.strings.Add({clip.lsref, voiceover.where, voiceover.text}, 0, output);
  }
  sorvane::XmlSubtitles subtitles;
  for (auto& [scene, clips] : clipsByScene) subtitles.scenes.list.push_back({scene, std::move(clips)});
  output.Add("subtitles.xml", engine::SerializeToXml(subtitles));
}

void WriteLocalization(const Script& script, Output& output) {
  sorvane::XmlLocalization english{.locale = std::string(kLocale),
                                   .direction = sorvane::WritingDirection::ltr,
                                   .displayName = "English",
                                   .script = "latin"};
  for (const LocalizedText& string : script.strings.entries)
    english.strings.push_back({.id = string.key, .text = string.text});
  output.Add(fmt::format("localization/{}.xml", english.locale), engine::SerializeToXml(english));
}

}  // namespace

Script CompileScript(Build& build) {
  Script script;
  for (const Document& document : ReadDocuments(build, "strings")) {
    build.output.Try([&] { AddStrings(document.root, {}, document.source->layer, script, build.output); });
  }
  ReadScreenplays(build, script);
  // Needs all screenplays, as it goes through the merged dialogues of every layer.
  WriteDialogues(script, build.output);
  WriteSubtitles(script, build.output);
  CompileCommunicator(build, script);
  // A string added after this call would be missing from the file.
  WriteLocalization(script, build.output);
  return script;
}

}  // namespace content
