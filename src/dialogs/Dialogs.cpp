/*
 * Loads the dialogues named in an index when the instance is created, and hands them out by id.
 * DialogIndex maps enum numbers to file names, LoadAllDialogs goes through the Dialog enum with
 * it, and LoadDialog parses and validates each file. A dialogue that cannot be read is logged and
 * left out, so Get returns null for it.
 */
#include "dialogs/Dialogs.h"

#include "dialogs/DialogStarter.h"
#include "engine/core/Strings.h"
#include "engine/core/Xml.h"

namespace sorvane {

DialogIndex::DialogIndex(std::string_view text) {
  for (const std::string_view line : Split(text, '\n')) {
    const auto parts = Split(line, '=');
    // Lines without '=' are skipped silently, while a line whose left side is not a number is
    // logged.
    if (parts.size() < 2) continue;
    if (const auto number = ParseNumber<int>(Trim(parts[0]))) {
      // If a number occurs twice, the later line wins.
      dialogEnumValueToFileName[*number] = parts[1];
    } else {
      Log::Error("Malformed line in the dialog index: {}", line);
    }
  }
}

std::string DialogIndex::GetDialogFilenameWithoutExtension(Dialog id) const {
  const auto found = dialogEnumValueToFileName.find(static_cast<int>(id));
  // Drops folder and extension, so "talks/Intro.xml" becomes "Intro"; LoadAllDialogs adds its own
  // directory and ".xml".
  return found == dialogEnumValueToFileName.end() ? "" : std::filesystem::path(found->second).stem().string();
}

void Dialogs::OnInstanceCreated() { dialogs = LoadAllDialogs(DialogsDirectoryResPath); }

std::map<Dialog, XmlDialog> Dialogs::LoadAllDialogs(std::string_view directory) {
  const DialogIndex index(Content::Current().Read(fmt::format("{}.txt", DialogIndex::resourcesIndexFile)).value_or(""));
  std::map<Dialog, XmlDialog> all;
  for (const auto& [id, name] : EnumEntries<Dialog>()) {
    // The content check reports a dialogue that the index lacks, and so does a starter that is asked to play it.
    const std::string file = index.GetDialogFilenameWithoutExtension(id);
    if (file.empty()) continue;
    if (auto dialog = LoadDialog(fmt::format("{}{}.xml", directory, file), id)) all.emplace(id, std::move(*dialog));
  }
  return all;
}

std::optional<XmlDialog> Dialogs::LoadDialog(const std::string& file, Dialog id) {
  const auto xml = Content::Current().Read(file);
  if (!xml) {
    Log::Error("Dialog xml not found for id: {}", id);
    return std::nullopt;
  }
  try {
    auto dialog = DeserializeFromXml<XmlDialog>(*xml);
    std::vector<std::string> messages;
    dialog.Validate(messages);
    // Validation messages are only logged, and the dialogue is still returned.
    if (!messages.empty()) {
      Log::Error("Error while validating dialog choice conditions in dialog {}", id);
      Log::Error(fmt::to_string(fmt::join(messages, "\n")));
    }
    return dialog;
  } catch (const XmlError& error) {
    Log::Error("Dialog xml unreadable for id: {}: {}", id, error.what());
    return std::nullopt;
  }
}

// Semantic validation evaluates every condition just to see whether it throws, and discards the
// results. Names that are not story flags need an active scene director, so it depends on the
// running scene. The first failing answer ends it with an exception, its number counted from one.
const XmlDialog* Dialogs::Get(Dialog id, bool doSemanticValidation) const {
  const auto found = dialogs.find(id);
  if (found == dialogs.end()) return nullptr;
  if (doSemanticValidation) {
    for (const XmlDialogNode& node : found->second.nodes.list) {
      for (std::size_t answer = 0; answer < node.choices.size(); ++answer) {
        try {
          DialogStarter::EvaluateDialogChoiceCondition(node.choices[answer]);
        } catch (const std::exception& error) {
          throw std::runtime_error(fmt::format("answer {} of node '{}' asks for \"{}\": {}", answer + 1, node.id,
                                               node.choices[answer].condition.value_or(""), error.what()));
        }
      }
    }
  }
  // Points into the map, so it is valid only as long as that entry exists.
  return &found->second;
}

}  // namespace sorvane
