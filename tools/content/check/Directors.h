// What the check needs to know of the story's directors.
#pragma once

#include <map>
#include <set>
#include <string>

#include "scenes/StorySceneId.h"

namespace content {

struct Director {
  std::string engineScene;
  std::set<std::string> events, gates, bools;
  /// Of its scene's name, place and date.
  std::set<std::string> stringIds;
  /// The events that every scene offers and none need use.
  std::set<std::string> commonEvents;
  /// Its component's name, which is that of the class that declares its events.
  std::string type;
};

using Directors = std::map<sorvane::StorySceneId, Director>;

/// Asks the registered components whose names begin with "SceneDirector". It makes a world, so none may exist.
Directors FindDirectors();

}  // namespace content
