/*
 * Turns the dialogue logs of the savegame into a list of buttons and readable transcripts. A log
 * holds only ids and colours; the words come from the dialogue's content, in the language that is
 * current when the log is opened. A click goes through Open, which finds the log that now belongs
 * to the button, and on to openLog, which fills the reader.
 */
#include "communicator/LogsPanel.h"

#include "communicator/ButtonLogic.h"
#include "dialogs/Dialogs.h"
#include "engine/ui/Text.h"
#include "localization/IdUtil.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizedUiText.h"
#include "persistence/GameCell.h"

namespace sorvane {
namespace {

constexpr char kMissingTitle[] = "ui.cell.missing-title-replacement-text";

std::string TitleOf(const XmlDialog& dialog) { return dialog.title ? dialog.title->lsref : kMissingTitle; }

/// Whom the player's character spoke with; empty for a monologue.
std::string PartnerIn(const XmlDialog& dialog) {
  // Takes the first match in the order in which the nodes are listed.
  const auto firstSpeakerBut = [&](std::string_view id) {
    const auto& nodes = dialog.nodes.list;
    const auto node = std::ranges::find_if(nodes, [&](const XmlDialogNode& each) { return each.speaker.id != id; });
    return node == nodes.end() ? std::string() : node->speaker.id;
  };
  const std::string partner = firstSpeakerBut("dize");
  return partner == "dora" ? firstSpeakerBut("dora") : partner;
}

}  // namespace

void LogsPanel::spawnLogButtons() {
  for (const GcDialogLog& log : GameCell::Current()->DialogLogs.logs) {
    const XmlDialog* dialog = Dialogs::Instance()->Get(log.dialog, false);
    // A log whose dialogue is not found gets no button.
    if (dialog) CreateLogsButton(PartnerIn(*dialog), TitleOf(*dialog), std::to_string(log.id));
  }
}

void LogsPanel::CreateLogsButton(const std::string& speakerId, const std::string& title,
                                 const std::string& buttonName) {
  // The name must be the log's id in digits, or stoi throws. The dialogue is noted now because the
  // id no longer leads to it once a replay has replaced the log.
  dialogOfButton_[buttonName] = GameCell::Current()->DialogLogs.GetDialog(std::stoi(buttonName));
  AddButton(buttonName).SetLines("", title, speakerId.empty() ? "" : "characters." + IdUtil::SanitizeForId(speakerId));
}

void LogsPanel::Open(const std::string& id) {
  const std::vector<GcDialogLog>& logs = GameCell::Current()->DialogLogs.logs;
  auto log = std::ranges::find(logs, std::stoi(id), &GcDialogLog::id);
  if (log == logs.end()) {
    // The dialogue was replayed, which replaced its log by one with a new id.
    const Dialog dialog = dialogOfButton_.at(id);
    log = std::ranges::find(logs, dialog, &GcDialogLog::dialog);
    if (log == logs.end()) return;
    // Say button "3" belongs to a dialogue whose log is now 8: the search for 3 fails, the map
    // gives the dialogue, and the button becomes "8". This has to happen before openLog, which
    // looks the button up by the new id.
    ButtonOf(id)->object.SetName(std::to_string(log->id));
    dialogOfButton_[std::to_string(log->id)] = dialog;
  }
  openLog(log->id);
}

void LogsPanel::openLog(int logId) {
  const GcDialogLogs& logs = GameCell::Current()->DialogLogs;
  const XmlDialog* dialog = Dialogs::Instance()->Get(logs.GetDialog(logId), false);
  // Returns before BeginReading, so the page stays as it was.
  if (!dialog) return;
  BeginReading(std::to_string(logId));
  titleText->UpdateText(TitleOf(*dialog));

  const auto localization = Find<LocalizationManager>();
  Text& transcript = *bodyText->Get<Text>();
  // The transcript is put together here and written straight to the Text, so font and writing
  // direction are set here too.
  transcript.font = localization->CurrentFont();
  transcript.rightToLeft = localization->CurrentWritingDirection() == WritingDirection::rtl;
  transcript.text.clear();
  for (const GcDialogLogLine& line : logs.GetAllLinesForDialog(logId)) {
    // A savegame may remember a line that has since been cut from the dialogue.
    const XmlDialogNode* node = dialog->FindNode(line.id);
    if (!node) continue;
    transcript.text += fmt::format("<color={}>{}</color>: {}\n", line.speakerColor,
                                   localization->GetString(node->speaker.lsref).formattedText,
                                   localization->GetString(node->inhalt.lsref).formattedText);
  }
}

}  // namespace sorvane
