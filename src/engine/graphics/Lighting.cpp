/*
 * Builds a grid of gains, one colour to a cell, and multiplies it over a picture that was drawn in
 * the ambient colour. Gather must run first for each camera: it sets the lights, ambient colour,
 * vignette, grid and gains that Shield and Apply read. Shield must run before Apply, which works
 * the vignette into the same gains. One Lighting serves all cameras of its world, so these values
 * hold only until the next Gather.
 */
#include "engine/graphics/Lighting.h"

#include "engine/core/Find.h"
#include "engine/graphics/Light2D.h"
#include "engine/graphics/Painter.h"

namespace engine {
namespace {

/// Light only scales what has been drawn, so nothing may be drawn wholly black.
constexpr float kDarkestAmbient = 0.05f;
constexpr float kAmbientOfPureWhite = 3;
/// What one drawing of the map can multiply by.
constexpr float kGainOfOnePass = 2;
/// The share of a light that still shows on what is shielded from it.
constexpr float kHaze = 0.2f;
constexpr float kFinestCell = 1 / kDefaultPixelsPerUnit;
constexpr float kMostRows = 200;

float Strongest(Color gain) { return std::max({gain.r, gain.g, gain.b}); }

Rect AreaOf(const Light2D& light) { return Rect::Around(light.Position(), Vec2(2 * light.outerRadius)); }

}  // namespace

void Lighting::Add(const Light2D& light) {
  // Adding a light twice changes nothing. The list holds plain pointers, so a light has to be
  // removed before it is destroyed.
  const auto place = std::ranges::lower_bound(enabled_, light.Serial(), {}, &Light2D::Serial);
  if (place == enabled_.end() || *place != &light) enabled_.insert(place, &light);
}

void Lighting::Remove(const Light2D& light) { std::erase(enabled_, &light); }

Color Lighting::GlobalLight() const {
  // Empty means that there is no global light, which gives white. One of intensity 0 is still a
  // light and gives black instead.
  std::optional<Color> global;
  for (const Light2D* light : enabled_) {
    if (light->type == LightType::Global) global = global.value_or(kClear) + light->color * light->intensity;
  }
  return global.value_or(kWhite);
}

float Overexposure() {
  const Color ambient = PerWorld<Lighting>().GlobalLight();
  // An ambient colour of 2 in each channel gives (2 - 1) / (3 - 1) = 0.5. The average counts, so a
  // pure red of 3 gives 0.
  return Clamp01(((ambient.r + ambient.g + ambient.b) / 3 - 1) / (kAmbientOfPureWhite - 1));
}

Color Lighting::Gather(const View& view) {
  lights_.clear();
  for (const Light2D* light : enabled_) {
    if (light->type != LightType::Global && light->intensity > 0 && AreaOf(*light).Overlaps(view.bounds))
      lights_.push_back(light);
  }

  Color ambient = GlobalLight();
  vignette_ = 0;
  // Several gradings multiply their filters, but only the strongest vignette holds.
  for (const auto& grading : FindAll<PostProcessing>()) {
    if (!grading->IsEnabled()) continue;
    ambient = ambient * grading->colorFilter;
    vignette_ = std::max(vignette_, grading->vignette);
  }
  // The lower limit also keeps AddLight from dividing by zero.
  const auto limited = [](float channel) { return std::clamp(channel, kDarkestAmbient, 1.f); };
  ambient_ = {limited(ambient.r), limited(ambient.g), limited(ambient.b), 1};

  // GridFor reads lights_ and vignette_, so both must be settled by now.
  grid_ = GridFor(view);
  if (grid_) {
    gains_.assign(static_cast<std::size_t>(grid_->size.x) * grid_->size.y, kWhite);
    for (const Light2D* light : lights_) AddLight(*light, *grid_);
    // Too strong a light keeps its hue.
    for (Color& gain : gains_) {
      // A gain of (8, 4, 2) is halved to (4, 2, 1), the most that two passes can show.
      if (const float strongest = Strongest(gain); strongest > kGainOfOnePass * kGainOfOnePass)
        gain = gain * std::min(1.f, kGainOfOnePass * kGainOfOnePass / strongest);
    }
  }
  return ambient_;
}

template <class F>
void Lighting::Multiply(Painter& painter, const View& view, std::optional<Texture>& map, int times, F factorOf) {
  const Vec2i size = grid_->size;
  // The map only grows, so a grid that changes size as lights move seldom needs a new texture.
  // Just its top left part, as large as the grid, is used.
  if (!map || map->Size().x < size.x || map->Size().y < size.y) map.emplace(map ? glm::max(map->Size(), size) : size);
  const auto pixels = map->Edit();
  // A clear texel multiplies by one. Only the cells that change something are drawn over.
  Vec2i changedMin = size, changedEnd{0, 0};
  for (int y = 0; y < size.y; ++y) {
    // The gains start at the bottom row, the texture at the top one.
    const auto row = pixels.subspan((size.y - 1 - y) * map->Size().x);
    for (int x = 0; x < size.x; ++x) {
      const Color factor = factorOf(gains_[y * size.x + x]);
      // Splits the factor for Blend::Gain, which multiplies by colour + 1 - alpha. For (1.5, 1,
      // 0.5), 0.5 is kept, the colour is (1, 0.5, 0) and alpha 0.5, which gives the factor back.
      const float kept = std::min({factor.r, factor.g, factor.b, 1.f});
      row[x] = Pixel::From({factor.r - kept, factor.g - kept, factor.b - kept, 1 - kept});
      if (row[x] != Pixel{}) {
        changedMin = glm::min(changedMin, Vec2i(x, y));
        changedEnd = glm::max(changedEnd, Vec2i(x + 1, y + 1));
      }
    }
  }
  if (changedEnd.x <= changedMin.x) return;
  // A clip rather than a smaller picture, so that every pixel still takes its texel from the same place; a pixel to
  // spare on each side for the rounding of the edges.
  const Vec2 cellMin = grid_->area.Min() + Vec2(changedMin) * grid_->cell;
  const Rect changed = view.ToPixels(Rect::FromCorners(cellMin, cellMin + Vec2(changedEnd - changedMin) * grid_->cell));
  const Painter::ClipScope clip(painter, Rect::FromCorners(changed.Min() - 1.f, changed.Max() + 1.f));
  for (int time = 0; time < times; ++time) {
    painter.Draw(*map, Rect::FromCorners({0, 0}, size), view.ToPixels(grid_->area), {.blend = Blend::Gain});
  }
}

void Lighting::Shield(Painter& painter, const View& view) {
  // Without lights there may be no grid, which Multiply needs.
  if (lights_.empty()) return;
  Multiply(painter, view, shieldMap_, 1, [](Color gain) {
    // Apply later multiplies this by the gain, leaving 1 + 0.2 * (gain - 1). A gain of 3 is met
    // with about 0.47 and ends at 1.4.
    const auto undone = [](float channel) { return kHaze + (1 - kHaze) / channel; };
    return Color{undone(gain.r), undone(gain.g), undone(gain.b)};
  });
}

void Lighting::Apply(Painter& painter, const View& view) {
  if (grid_) {
    if (vignette_ > 0) AddVignette(view, *grid_);
    // The passes multiply each other, so each takes the square root: a gain of 4 is drawn as 2 and
    // 2. Both cover the whole map, so weak cells need the root as well.
    const bool twice = std::ranges::any_of(gains_, [](Color gain) { return Strongest(gain) > kGainOfOnePass; });
    Multiply(painter, view, lightMap_, twice ? 2 : 1, [twice](Color gain) {
      return twice ? Color{std::sqrt(gain.r), std::sqrt(gain.g), std::sqrt(gain.b)} : gain;
    });
  }
}

std::optional<Lighting::Grid> Lighting::GridFor(const View& view) const {
  Vec2 min = view.bounds.Min(), max = view.bounds.Max();
  // A vignette touches the whole view; without one, the box around the lights is enough.
  if (vignette_ <= 0) {
    if (lights_.empty()) return std::nullopt;
    // Starting from an inside-out box lets the first light set all four edges.
    std::swap(min, max);
    for (const Light2D* light : lights_) {
      min = glm::min(min, AreaOf(*light).Min());
      max = glm::max(max, AreaOf(*light).Max());
    }
    min = glm::max(min, view.bounds.Min());
    max = glm::min(max, view.bounds.Max());
  }
  // Doubling keeps the edges of coarse cells on those of finer ones. At 1/16 a cell, a view 22.5
  // units high would need 360 rows, so the cell becomes 1/8 and 180 rows do.
  float cell = kFinestCell;
  while (view.bounds.height / cell > kMostRows) cell *= 2;
  // Snaps outwards to whole cells counted from the world's zero point: with a cell of 0.5, the
  // span from 0.3 to 1.2 becomes 0 to 1.5, three cells.
  const Vec2 first = glm::floor(min / cell), end = glm::floor(max / cell) + 1.f;
  return Grid{Rect::FromCorners(first * cell, end * cell), end - first, cell};
}

void Lighting::AddLight(const Light2D& light, const Grid& grid) {
  const Color added = light.color * light.intensity;
  // The picture already holds the ambient colour, so the light is added relative to it. At an
  // ambient of 0.25, a light of 0.5 adds 2 to the gain of 1, and 0.25 * 3 is the wanted 0.75.
  const Color gain{added.r / ambient_.r, added.g / ambient_.g, added.b / ambient_.b};
  const Vec2 centre = light.Position();
  const Vec2 right = Rotated({1, 0}, light.object.Rotation());
  const Vec2i first = glm::max(Vec2i((AreaOf(light).Min() - grid.area.Min()) / grid.cell), 0);
  const Vec2i end = glm::min(Vec2i((AreaOf(light).Max() - grid.area.Min()) / grid.cell) + 1, grid.size);
  // Only the cells within the light's circle can be reached. With a cell's breadth to spare against rounding, every
  // cell passed over is out of reach for certain.
  const float spared = light.outerRadius + grid.cell;
  for (int y = first.y; y < end.y; ++y) {
    const float down = grid.CentreOf(0, y).y - centre.y;
    if (std::abs(down) >= spared) continue;
    const float across = std::sqrt(spared * spared - down * down) + grid.cell;
    const auto column = [&](float at) {
      // Clamped before the conversion, as a float too large for an int has no defined result.
      return static_cast<int>(std::clamp(std::floor((at - grid.area.x) / grid.cell), float(first.x), float(end.x)));
    };
    const int from = column(centre.x - across), to = std::max(from, column(centre.x + across + grid.cell));
    for (int x = from; x < to; ++x) {
      const Vec2 offset = grid.CentreOf(x, y) - centre;
      Color& sum = gains_[y * grid.size.x + x];
      // Turns the offset back by the light's rotation, since Reach expects the axes of an
      // unrotated object.
      sum =
          sum + gain * light.Reach({offset.x * right.x + offset.y * right.y, offset.y * right.x - offset.x * right.y});
    }
  }
}

void Lighting::AddVignette(const View& view, const Grid& grid) {
  const Vec2 centre = view.bounds.Centre(), perUnit = 2.f / view.bounds.Size();
  for (int y = 0; y < grid.size.y; ++y) {
    for (int x = 0; x < grid.size.x; ++x) {
      const Vec2 offset = (grid.CentreOf(x, y) - centre) * perUnit;
      // 0 in the centre, 0.5 in the middle of an edge and 1 in a corner. Squared below, a vignette
      // of 0.4 leaves 0.9 at the edge and 0.6 in the corner.
      const float towardsCorner = (offset.x * offset.x + offset.y * offset.y) / 2;
      Color& gain = gains_[y * grid.size.x + x];
      gain = gain * std::max(0.f, 1 - vignette_ * towardsCorner * towardsCorner);
    }
  }
}

}  // namespace engine
