#include "pictures/Scenery.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace content::pictures {
namespace {

constexpr double kPixelsPerUnit = 16;
constexpr std::string_view kOffByDay = "SceneConditional: {}, TimeOfDaySceneCondition: {evening: true, night: true, underground: true, dawn: true}, ";

std::string Renderer(const Sprite& sprite, std::string_view suffix, int orderOffset, std::string_view material) {
  const auto number = [&](const char* key, int otherwise) {
    return sprite.parameters.contains(key) ? sprite.parameters.at(key).Whole() : otherwise;
  };
  const std::string name = fmt::format("{}/{}{}", sprite.picture->sheet, sprite.picture->Name(), suffix);
  const bool moves = sprite.frames.size() > 1;
  std::string yaml = fmt::format("SpriteRenderer: {{sprite: {:?}, sortingLayer: {:?}, sortingOrder: {}, material: {}}}",
                                 moves ? name + ".0" : name, sprite.parameters.at("layer").Text(),
                                 number("order", 0) + orderOffset, material);
  if (moves)
    yaml += fmt::format(", Animator: {{graph: {{states: {{idle: {{frames: {:?}, fps: {}, loop: true}}}}}}}}", name, number("fps", 6));
  return yaml;
}

}  // namespace

std::vector<Frame> GlowOf(const Sprite& sprite) {
  const auto glows = [](const Frame& frame) { return std::ranges::any_of(frame.canvas.pixels, &Pixel::glows); };
  if (std::ranges::none_of(sprite.frames, glows)) return {};
  std::vector<Frame> frames = sprite.frames;
  for (Frame& frame : frames) {
    frame.name.insert(sprite.picture->Name().size(), "-glow");
    std::ranges::replace_if(frame.canvas.pixels, std::not_fn(&Pixel::glows), Pixel{});
    frame.Trim();
  }
  return frames;
}

std::string SceneryTemplate(const Sprite& sprite, bool glows, const Palette& palette) {
  const Frame& frame = sprite.frames.front();
  std::vector<std::string> lamps, children;
  for (const Lamp& lamp : frame.lamps) {
    lamps.push_back(fmt::format("{{name: Lamp {}, at: [{}, {}], Light2D: {{color: {:?}, intensity: {}, outerRadius: {}}}}}",
                                lamps.size() + 1, (lamp.at.x - frame.pivot.x) / kPixelsPerUnit,
                                (frame.pivot.y - lamp.at.y) / kPixelsPerUnit, palette.Hex(lamp.colour), lamp.strength,
                                lamp.radius / kPixelsPerUnit));
  }
  if (glows) children.push_back(fmt::format("{{name: Glow, {}}}", Renderer(sprite, "-glow", 1, "Unlit")));
  if (!lamps.empty()) children.push_back(fmt::format("{{name: Lamps, {}children: [{}]}}", sprite.parameters.contains("outdoors") ? kOffByDay : "", fmt::join(lamps, ", ")));
  return fmt::format("{:?}: {{{}, children: [{}]}}\n", sprite.picture->sheet + "/" + sprite.picture->Name(),
                     Renderer(sprite, "", 0, "Lit"), fmt::join(children, ", "));
}

}  // namespace content::pictures
