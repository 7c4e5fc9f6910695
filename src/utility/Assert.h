// Checks of what must hold. A failed one throws, or only logs while the debug switch bEvasiveAssertions is on.
#pragma once

#include "Game.h"

namespace sorvane {

struct Assertions {
  bool raiseExceptions = true;
};

inline void Assert(bool condition, std::string_view message) {
  if (condition) return;
  if (PerWorld<Assertions>().raiseExceptions) throw std::logic_error(fmt::format("Assertion failed: {}", message));
  Log::Error("Assertion failed: {}", message);
}

}  // namespace sorvane
