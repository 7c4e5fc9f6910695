/*
 * Registers the fields of the spawner value sets by name and gives two ways to read them.
 * GetLevelSpecs turns a level number into a checked array slot, and AllAssigned leaves out empty
 * templates. Both leave the settings unchanged.
 */
#include "scenes/SpawnerSettings.h"

namespace sorvane {

void LevelSpecs::Describe(Type<LevelSpecs>& type) {
  type.Field("levelHeight", &LevelSpecs::levelHeight);
  type.Field("leftBorder", &LevelSpecs::leftBorder);
  type.Field("rightBorder", &LevelSpecs::rightBorder);
}

void ExtraSpawnerValues::Describe(Type<ExtraSpawnerValues>& type) {
  type.Field("extraType", &ExtraSpawnerValues::extraType);
  type.Field("maxExtras", &ExtraSpawnerValues::maxExtras);
  type.Field("startCrowdSize", &ExtraSpawnerValues::startCrowdSize);
  type.Field("numberOfLevels", &ExtraSpawnerValues::numberOfLevels);
  type.Field("levels", &ExtraSpawnerValues::levels);
}

const LevelSpecs& ExtraSpawnerValues::GetLevelSpecs(int levelNumber) const {
  // The limit is the array's fixed size, not numberOfLevels: with numberOfLevels at 3, level 5
  // still passes and returns what index 4 holds, while 0 and 8 throw.
  if (levelNumber < 1 || levelNumber > MaxNumberOfLevels) {
    throw std::out_of_range("It seems like some ExtraSpawnerSettings have an invalid numberOfLevels value somewhere.");
  }
  return levels[levelNumber - 1];
}

void CarSpawnerValues::Describe(Type<CarSpawnerValues>& type) {
  type.Field("spawnFrequency", &CarSpawnerValues::spawnFrequency);
  type.Field("numberOfCarsOnStart", &CarSpawnerValues::numberOfCarsOnStart);
  type.Field("foregroundCarsHeight", &CarSpawnerValues::foregroundCarsHeight);
  type.Field("closebyCarsHeight", &CarSpawnerValues::closebyCarsHeight);
  type.Field("mediumDistanceCarsHeight", &CarSpawnerValues::mediumDistanceCarsHeight);
  type.Field("farAwayCarsHeight", &CarSpawnerValues::farAwayCarsHeight);
}

std::vector<Asset<Template>> TemplatesValues::AllAssigned() const {
  auto assigned = templates;
  // Filters the copy, so templates keeps its empty slots; the rest stay in order, duplicates
  // included.
  std::erase_if(assigned, std::logical_not{});
  return assigned;
}

}  // namespace sorvane
