// What the slot menu shows of a savegame, and the story scene at which it resumes.
#pragma once

#include "Game.h"
#include "engine/core/DateTime.h"
#include "persistence/GameSettings.h"
#include "persistence/SharedRecord.h"
#include "scenes/StorySceneId.h"

namespace sorvane {

struct GameMetadata {
  struct ModifiedDates {
    DateTime game;
    DateTime settings;

    static void Describe(Type<ModifiedDates>& type);
  };

  DateTime created;
  /// Tells this story from every other, whichever game made it and whatever its clock said; empty in older savegames.
  std::string story;
  ModifiedDates modified;
  /// The text locale at the last write.
  std::optional<GameSettings::LocaleSettings> locale;
  StorySceneId lastStoryScene = StorySceneId::I0_1;

  /// Empty while no savegame is current.
  static SharedRecord<GameMetadata> Current();
  static void Describe(Type<GameMetadata>& type);

  /// From 0 to 1.
  float CalculateGameProgress() const;
  /// Where Play goes on: the beginning of the last story scene, or of the story if that was no game scene.
  StorySceneId StorySceneToResume() const {
    return StorySceneIds::IsGameScene(lastStoryScene) ? lastStoryScene : StorySceneIds::FirstGameScene();
  }
};

}  // namespace sorvane
