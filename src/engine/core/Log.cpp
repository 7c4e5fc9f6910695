#include "engine/core/Log.h"

namespace engine {

void Log::Write(LogLevel level, std::string_view text) {
  // A listener that logs, or fails, must not be told about its own line.
  thread_local bool writing = false;
  if (std::exchange(writing, true)) return;
  OnEveryLine(level, text);
  if (enabled) OnMessage(level, text);
  writing = false;
}

void LogFailure(const Tracked& culprit, const std::exception& error) {
  Log::Error("{} (in {})", error.what(), culprit.DebugName());
}

}  // namespace engine
