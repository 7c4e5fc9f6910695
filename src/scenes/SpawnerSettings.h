// What the spawners of crowds, traffic and clouds read for each time of day.
#pragma once

#include "scenes/TimeOfDay.h"

namespace sorvane {

enum class ExtraType { Shabby, Posh, Drovia, CDI };

/// A line along which extras walk.
struct LevelSpecs {
  static void Describe(Type<LevelSpecs>& type);

  float levelHeight = 0;
  float leftBorder = 0;
  float rightBorder = 0;
};

struct ExtraSpawnerValues {
  // Sizes the array and bounds the check in GetLevelSpecs, so both change together.
  static constexpr int MaxNumberOfLevels = 7;
  static void Describe(Type<ExtraSpawnerValues>& type);

  /// Levels count from 1.
  const LevelSpecs& GetLevelSpecs(int levelNumber) const;

  ExtraType extraType = ExtraType::Shabby;
  int maxExtras = 0;
  int startCrowdSize = 0;
  // GetLevelSpecs does not compare against this; a caller that wants to stay within it has to do
  // so itself.
  int numberOfLevels = 0;
  // Level 1 is at index 0 and level 7 at index 6. Slots that no data fills keep a height and
  // borders of 0.
  std::array<LevelSpecs, MaxNumberOfLevels> levels;
};

struct CarSpawnerValues {
  static void Describe(Type<CarSpawnerValues>& type);

  float spawnFrequency = 0;
  int numberOfCarsOnStart = 0;
  float foregroundCarsHeight = 0;
  float closebyCarsHeight = 0;
  float mediumDistanceCarsHeight = 0;
  float farAwayCarsHeight = 0;
};

struct TemplatesValues {
  static void Describe(Type<TemplatesValues>& type) { type.Field("templates", &TemplatesValues::templates); }

  // Builds a new vector on each call, which is empty if no slot is assigned.
  std::vector<Asset<Template>> AllAssigned() const;

  std::vector<Asset<Template>> templates;
};

using ExtraSpawnerSettings = TimeOfDaySettings<ExtraSpawnerValues>;
using CarSpawnerSettings = TimeOfDaySettings<CarSpawnerValues>;
using TemplatesSettings = TimeOfDaySettings<TemplatesValues>;

}  // namespace sorvane
