/*
 * Turns layer names into depths and back through one table, whose order is the order of drawing,
 * so that comparing two layers compares their places in it.
 */
#include "engine/graphics/SortingLayer.h"

namespace engine {
namespace {

constexpr auto kNames = std::to_array<std::string_view>(
    {"Sky", "BG/far", "BG/middle", "BG/near", "MG/veryback", "MG/backwall", "MG/back", "MG/middlewall", "MG/middle",
     "Default", "MG/frontwall", "MG/front", "FG/back", "FG/front", "Overlay"});
constexpr auto kDefaultDepth = std::ranges::find(kNames, std::string_view("Default")) - kNames.begin();

}  // namespace

SortingLayer::SortingLayer() : SortingLayer(kDefaultDepth) {}

SortingLayer::SortingLayer(std::string_view name) {
  const auto parsed = Parse(name);
  if (!parsed) throw std::invalid_argument(fmt::format("There is no sorting layer '{}'", name));
  *this = *parsed;
}

std::optional<SortingLayer> SortingLayer::Parse(std::string_view name) {
  // The first match wins, which gives a group its rearmost layer: "FG" matches nothing before
  // "FG/back", at depth 12. For a name without a slash, find returns npos and substr keeps the
  // whole name, so "Sky" is compared as it stands.
  const auto found = std::ranges::find_if(
      kNames, [&](std::string_view layer) { return layer == name || layer.substr(0, layer.find('/')) == name; });
  if (found == kNames.end()) return std::nullopt;
  return SortingLayer(found - kNames.begin());
}

std::string_view SortingLayer::Name() const { return kNames[depth_]; }

ValueType ValueTraits<SortingLayer>::Make() {
  auto type =
      ScalarType<SortingLayer, SortingLayer::Parse, [](SortingLayer layer) { return std::string(layer.Name()); }>();
  type.choices = [] { return std::vector(kNames.begin(), kNames.end()); };
  return type;
}

}  // namespace engine
