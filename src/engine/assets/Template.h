// A template is an object tree in content/templates/ of which the game makes copies.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"

namespace engine {

struct Template {
  static bool Exists(std::string_view name);
  static std::shared_ptr<const Template> Load(std::string_view name);

  std::shared_ptr<const nlohmann::json> root;
};

struct Placement {
  Object* parent = nullptr;
  /// In the world. Without one, the template's own position counts, relative to the parent.
  std::optional<Vec2> position;
  std::optional<float> rotation;
};

/// Makes a copy and runs its creation callbacks. Empty if the template is missing or the copy destroys itself.
Ref<Object> Instantiate(const Asset<Template>& source, const Placement& placement = {});
Ref<Object> Instantiate(std::string_view templateName, const Placement& placement = {});

}  // namespace engine
