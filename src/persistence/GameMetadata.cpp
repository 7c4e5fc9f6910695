/*
 * Lists the metadata fields for the XML and works out how far the story has come.
 */
#include "persistence/GameMetadata.h"

#include "persistence/SavegameManager.h"

namespace sorvane {

SharedRecord<GameMetadata> GameMetadata::Current() { return SavegameManager::CurrentRecord(&ISavegame::metadata); }

void GameMetadata::ModifiedDates::Describe(Type<ModifiedDates>& type) {
  type.Field("game", &ModifiedDates::game);
  type.Field("settings", &ModifiedDates::settings);
}

void GameMetadata::Describe(Type<GameMetadata>& type) {
  type.XmlRoot("metadata");
  // DiskKnowledge::StoryOf searches the stored text for "created" and "story", so these two names
  // must match the ones there.
  type.Field("created", &GameMetadata::created);
  type.Field("story", &GameMetadata::story);
  type.Field("modified", &GameMetadata::modified);
  type.Field("locale", &GameMetadata::locale);
  type.Field("lastStoryScene", &GameMetadata::lastStoryScene);
}

// The scene's position divided by the number of scenes: the third of ten gives 2 / 10 = 0.2. The
// last one listed stays below 1, which only the epilogue reaches.
float GameMetadata::CalculateGameProgress() const {
  if (lastStoryScene == StorySceneId::Epilog) return 1;
  const auto& order = StorySceneIds::ContentStoryScenesInOrder;
  const auto scene = std::ranges::find(order, lastStoryScene);
  // An empty list ends here too, before the division.
  if (scene == order.end()) {
    Log::Warning("Current story scene is not contained in list.");
    return 0;
  }
  return static_cast<float>(scene - order.begin()) / static_cast<float>(order.size());
}

}  // namespace sorvane
