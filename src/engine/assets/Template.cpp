/*
 * Loads templates as JSON trees and builds placed, linked and woken copies of them. The tree is
 * shared and constant; each copy gets a Builder of its own.
 */
#include "engine/assets/Template.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Builder.h"

namespace engine {
namespace {

std::string FileName(std::string_view name) { return fmt::format("templates/{}.json", name); }

}  // namespace

bool Template::Exists(std::string_view name) { return Content::Current().Exists(FileName(name)); }

std::shared_ptr<const Template> Template::Load(std::string_view name) {
  const auto text = Content::Current().Read(FileName(name));
  if (!text) return nullptr;
  return std::make_shared<Template>(std::make_shared<nlohmann::json>(nlohmann::json::parse(*text)));
}

Ref<Object> Instantiate(const Asset<Template>& source, const Placement& placement) {
  if (!source.Get()) return {};
  Builder builder;
  const Ref<Object> copy = builder.Build(*source->root, placement.parent);
  // Placed after Build, which gives the copy its parent and its own position, and before Wake, so
  // that creation callbacks already find it where it was asked for.
  if (placement.position) copy->SetPosition(*placement.position);
  if (placement.rotation) copy->SetRotation(*placement.rotation);
  builder.Link();
  copy->Wake();
  return copy;
}

Ref<Object> Instantiate(std::string_view templateName, const Placement& placement) {
  return Instantiate(Asset<Template>(std::string(templateName)), placement);
}

}  // namespace engine
