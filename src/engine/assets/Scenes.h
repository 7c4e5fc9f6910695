// Loads and unloads engine scenes, and knows which are loaded.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

enum class SceneMode { Single, Additive };

/// A load under way. It reads the scene in one frame and activates it in a later one. In single mode, the old scenes
/// go a frame before the new one comes, so that the content that only they used is freed first.
struct SceneLoad {
  static constexpr float kReadyToActivate = 0.9f;

  std::string name;
  SceneMode mode = SceneMode::Single;
  /// While false, the load rests at kReadyToActivate.
  bool allowActivation = true;
  float progress = 0;
  /// Set once the scene's start callbacks have run, or the load has failed.
  bool isDone = false;
  bool failed = false;
};

/// Wherever a scene is named, its address serves as well.
class Scenes {
 public:
  /// Raised with the scene's name after its creation callbacks, before its start callbacks.
  static inline Event<const std::string&> OnSceneLoaded;

  static Scenes& Current();
  Scenes();

  static std::string AddressOf(std::string_view name);
  static std::string NameOf(std::string_view nameOrAddress);
  static std::string FileOf(std::string_view name);

  std::shared_ptr<SceneLoad> Load(std::string_view name, SceneMode mode = SceneMode::Single);
  /// Loads within the call, for hosts and tests. False, and the old scene kept, if it cannot be read.
  bool LoadNow(std::string_view name, SceneMode mode = SceneMode::Single);
  void Unload(std::string_view name);

  bool IsLoaded(std::string_view name) const;
  /// The scene last loaded in single mode.
  const std::string& ActiveName() const { return activeName_; }

 private:
  struct Pending {
    std::shared_ptr<SceneLoad> load;
    std::shared_ptr<const nlohmann::json> scene;
    bool cleared = false;
  };
  struct Loaded {
    std::string name;
    int id;
  };

  void Advance(Pending& pending);
  void Activate(const SceneLoad& load, const nlohmann::json& scene);
  void DestroyAll();

  std::vector<Pending> pending_;
  std::vector<Loaded> loaded_{{"", 0}};
  std::string activeName_;
  int lastId_ = 0;
};

}  // namespace engine
