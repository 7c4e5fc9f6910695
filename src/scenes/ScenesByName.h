// The engine scenes that the code loads by name, beside the places of the story's directors: one table for the game and
// the content check.
#pragma once

#include <string_view>

namespace sorvane {

struct SceneByName {
  std::string_view name;
  /// Its line in this file.
  int line = 0;
};

inline constexpr std::string_view kScenesByNameFile = "src/scenes/ScenesByName.h";

/// The first that the game shows.
inline constexpr SceneByName kBootScene{"Boot", __LINE__};
/// What the boot scene loads while it shows.
inline constexpr SceneByName kDataLoaderScene{"DataLoader", __LINE__};
/// Where that one goes once the data is there.
inline constexpr SceneByName kProfileSelectionScene{"Profile Selection", __LINE__};

inline constexpr SceneByName kScenesByName[] = {kBootScene, kDataLoaderScene, kProfileSelectionScene};

}  // namespace sorvane
