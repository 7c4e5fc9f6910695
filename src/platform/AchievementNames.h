// The achievements. Their numbers are stored in the preferences and index the platforms' id tables.
#pragma once

#include "Game.h"

namespace sorvane {

enum class AchievementNames {
  JORUS_PLAZA = 1,
  CORION_CHURCH,
  RESCUE_MISSION,
  FIRST_PLAYTHROUGH,
  UNLOCKED_ENDINGS,
  SNIPER,
  BOMBER,
  MASTERMIND,
  DATA_LEAKED,
  DATA_HIDDEN,
  HORACE_FED,
  HORACE_PET,
  CHAIN_SMOKING,
  NO_SMOKING,
  GROUPIE,
  GOOD_COP,
  BAD_COP,
  ALL_SHEETS_CORRECT,
  LAURA_SAVED,
  CATHERINE_DATING,
  CONSUMER,
  COUCH_POTATO,
  ZORA_AGREED,
  AFK,
  SHORTCUTS,
  // Names of statistics; no rule reports them.
  UNLOCKED_ENDINGS_BITFLAGS,
  MULTIVERSE_PROGRESS,
};

}  // namespace sorvane
