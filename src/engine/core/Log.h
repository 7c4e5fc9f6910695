// The log: three levels, a switch that the game sets, and events for whoever shows or collects the lines.
#pragma once

#include <fmt/core.h>

#include <string_view>

#include "engine/core/Event.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// A single argument is logged as it stands; with more, the first is a fmt pattern.
class Log {
 public:
  /// While off, OnMessage is silent. Every new world switches it on.
  static inline bool enabled = true;
  static inline Event<LogLevel, std::string_view> OnMessage;
  /// Sees every line whatever `enabled` says: for tests and --verbose.
  static inline Event<LogLevel, std::string_view> OnEveryLine;

  static void Write(LogLevel level, std::string_view text);

  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  template <class First, class... Rest>
  static void Info(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
    Info(fmt::format(pattern, first, rest...));
  }
  template <class First, class... Rest>
  static void Warning(fmt::format_string<const First&, const Rest&...> pattern, const First& first,
                      const Rest&... rest) {
    Warning(fmt::format(pattern, first, rest...));
  }
  template <class First, class... Rest>
  static void Error(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
    Error(fmt::format(pattern, first, rest...));
  }
};

}  // namespace engine
