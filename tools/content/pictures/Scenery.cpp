/*
 * Turns a drawn sprite into what a scene needs: extra frames that hold its glowing pixels, and a
 * line of YAML with renderers, lamps and animation. The caller runs GlowOf first and tells
 * SceneryTemplate whether it gave any frames. The two agree on names, so the "-glow" that one puts
 * into the frames is the suffix that the other asks for.
 */
#include "pictures/Scenery.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace content::pictures {
namespace {

constexpr double kPixelsPerUnit = 16;
// Goes in as an argument, not as a format string, so its braces are single. It ends in a comma
// because more fields follow it.
constexpr std::string_view kOffByDay =
    "SceneConditional: {}, TimeOfDaySceneCondition: {evening: true, night: true, underground: true, dawn: true}, ";

/// The engine's lamps brighten unlit sprites too, so a glow is darkened by most of what its own lamps will add.
void AllowForLamps(Frame& glow, const Palette& palette) {
  constexpr std::array kNightAmbient = {0.55, 0.6, 0.85};
  constexpr double kShareUndone = 0.8;
  for (int y = 0; y < glow.canvas.height; ++y) {
    for (int x = 0; x < glow.canvas.width; ++x) {
      Pixel& pixel = glow.canvas.pixels[y * glow.canvas.width + x];
      if (!pixel.glows) continue;
      const std::array<double, 3> light = LightAt({x, y}, glow.lamps, palette);
      // The more light a lamp adds, the smaller the filter: no light leaves 255, and a red light
      // of 0.55 gives 255 / 1.8, cut to 141.
      for (int i = 0; i < 3; ++i)
        pixel.filter[i] = static_cast<uint8_t>(255 / (1 + kShareUndone * light[i] / kNightAmbient[i]));
    }
  }
}

// Needs the "layer" parameter, which CompileSheet checks for. An animated sprite starts on frame
// "NAME.0", while its animator is given the bare name.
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
    yaml += fmt::format(", Animator: {{graph: {{states: {{idle: {{frames: {:?}, fps: {}, loop: true}}}}}}}}", name,
                        number("fps", 6));
  return yaml;
}

}  // namespace

std::vector<Frame> GlowOf(const Sprite& sprite, const Palette& palette) {
  const auto glows = [](const Frame& frame) { return std::ranges::any_of(frame.canvas.pixels, &Pixel::glows); };
  if (std::ranges::none_of(sprite.frames, glows)) return {};
  // If one frame glows, the others are kept too, so the glow has as many frames as the sprite and
  // its animation keeps step.
  std::vector<Frame> frames = sprite.frames;
  for (Frame& frame : frames) {
    // The suffix goes before the frame number: torch.2 becomes torch-glow.2, as Renderer expects.
    frame.name.insert(sprite.picture->Name().size(), "-glow");
    // The sprite beneath carries the words.
    frame.words.clear();
    std::ranges::replace_if(frame.canvas.pixels, std::not_fn(&Pixel::glows), Pixel{});
    // Must precede Trim, which shifts the pixels but leaves the lamps at their old coordinates.
    if (sprite.parameters.contains("layer")) AllowForLamps(frame, palette);
    frame.Trim();
  }
  return frames;
}

std::string SceneryTemplate(const Sprite& sprite, bool glows, const Palette& palette) {
  // The lamps and the pivot come from the first frame alone, however many there are.
  const Frame& frame = sprite.frames.front();
  std::vector<std::string> lamps, children;
  for (const Lamp& lamp : frame.lamps) {
    // Places are measured from the pivot, and y is turned over because it runs downwards in a
    // picture. With the pivot at 16,32, a lamp at 24,8 lies at 0.5, 1.5.
    lamps.push_back(fmt::format(
        "{{name: Lamp {}, at: [{}, {}], Light2D: {{color: {:?}, intensity: {}, outerRadius: {}}}}}", lamps.size() + 1,
        (lamp.at.x - frame.pivot.x) / kPixelsPerUnit, (frame.pivot.y - lamp.at.y) / kPixelsPerUnit,
        palette.Hex(lamp.colour), lamp.strength, lamp.radius / kPixelsPerUnit));
  }
  // The presence of "outdoors" decides, not its value.
  const std::string_view hours = sprite.parameters.contains("outdoors") ? kOffByDay : "";
  if (glows) children.push_back(fmt::format("{{name: Glow, {}{}}}", hours, Renderer(sprite, "-glow", 1, "Unlit")));
  if (!lamps.empty())
    children.push_back(fmt::format("{{name: Lamps, {}children: [{}]}}", hours, fmt::join(lamps, ", ")));
  return fmt::format("{:?}: {{{}, children: [{}]}}\n", sprite.picture->sheet + "/" + sprite.picture->Name(),
                     Renderer(sprite, "", 0, "Lit"), fmt::join(children, ", "));
}

}  // namespace content::pictures
