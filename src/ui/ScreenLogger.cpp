/*
 * Queues messages as they arrive and writes them to the label in OnUpdate, with _logType deciding
 * in Take whose messages are kept.
 */
#include "ui/ScreenLogger.h"

#include "engine/ui/Text.h"

namespace sorvane {

void ScreenLogger::Describe(Type<ScreenLogger>& type) {
  type.Field("_logType", &ScreenLogger::_logType);
  type.Field("label", &ScreenLogger::label);
}

void ScreenLogger::OnEnabled() {
  Log::OnMessage.Subscribe(this, [this](LogLevel level, std::string_view text) {
    // Warnings are left out; every level other than Error is shown as "Log".
    if (level != LogLevel::Warning) Take(DetectLogType::EngineLog, level == LogLevel::Error ? "Error" : "Log", text);
  });
}

void ScreenLogger::CustomLog(std::string_view logString) { Take(DetectLogType::CustomLog, "Log", logString); }

void ScreenLogger::Take(DetectLogType origin, std::string_view type, std::string_view text) {
  if (_logType == origin || _logType == DetectLogType::All)
    myLogQueue.push_back(fmt::format("\n [{}] : {}", type, text));
}

void ScreenLogger::OnUpdate() {
  if (myLogQueue.empty()) return;
  // Each entry goes to the front: A, then B, reads B, A. Cutting the end at MAXCHARS therefore
  // drops the oldest text.
  for (const std::string& entry : std::exchange(myLogQueue, {})) log.insert(0, entry);
  log.resize(std::min(log.size(), MAXCHARS));
  if (label) label->text = log;
}

}  // namespace sorvane
