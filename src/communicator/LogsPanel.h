// The communicator's transcripts of the dialogues held so far. Buttons are named after their log's id.
#pragma once

#include "Game.h"
#include "communicator/ListPage.h"

namespace sorvane {

enum class Dialog;

class LogsPanel : public ReaderPage {
 public:
  void spawnLogButtons();
  /// For a log that is in the savegame already. A replayed dialogue needs none: its button follows it to the new log.
  void CreateLogsButton(const std::string& speakerId, const std::string& title, const std::string& buttonName);
  void openLog(int logId);

 private:
  void Open(const std::string& id) override;

  /// By the button's name.
  std::map<std::string, Dialog> dialogOfButton_;
};

}  // namespace sorvane
