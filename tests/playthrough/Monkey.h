// What impatient players do.
#pragma once

#include "playthrough/Session.h"

namespace sorvane::playthrough {

/// Runs some seconds of it, leaves no key held, and says what it was. It never confirms anything in the pause menu.
std::string RunBurst(Session& session, RandomSource& random);

}  // namespace sorvane::playthrough
