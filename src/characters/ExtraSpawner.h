// Fills a place with a crowd, anew whenever the time of day is set, and spreads it over the floors by their width.
#pragma once

#include "scenes/SceneHandlerEventObserver.h"
#include "scenes/SpawnerSettings.h"

namespace sorvane {

/// The names of the templates that a crowd of that type is drawn from.
std::span<const std::string_view> ExtraTemplates(ExtraType extraType);

class ExtraSpawner : public SceneHandlerEventObserver {
 public:
  static void Describe(Type<ExtraSpawner>& type);

  /// Floors count from 1.
  const LevelSpecs& GetLevelSpecs(TimeOfDay timeOfDay, int levelNumber) const;
  Ref<Object> SpawnExtra(int levelNumber, Vec2 spawnPosition, ExtraType extraType);

  Asset<ExtraSpawnerSettings> spawnerSettings;

 private:
  void OnTimeOfDayChanged0(TimeOfDayChangedArgs args) override;

  std::vector<Ref<Object>> spawnedExtras;
};

}  // namespace sorvane
