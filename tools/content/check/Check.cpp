#include "check/Check.h"

#include <nlohmann/json.hpp>

#include "app/ComponentTypes.h"
#include "engine/assets/Builder.h"

namespace content {

void Check(Build& build) {
  sorvane::RegisterComponentTypes();
  engine::World world;
  for (const auto& [name, bytes] : build.output.files) engine::Content::Current().Put(name, bytes);
  for (const auto& [name, bytes] : build.output.files) {
    const bool isScene = name.starts_with("scenes/");
    if (!isScene && !name.starts_with("templates/")) continue;
    const auto json = nlohmann::json::parse(bytes);
    engine::Builder builder([&](std::string_view source, std::string_view problem) {
      build.output.Error(Location::Parse(source), std::string(problem));
    });
    for (const auto& object : isScene ? json["objects"] : nlohmann::json::array({json})) builder.Build(object, nullptr);
    if (isScene) builder.Link();
    world.DestroyScene(world.activeScene);
  }
}

}  // namespace content
