/*
 * Draws random colours from fixed tables and hands them to the sprite renderer as a table indexed
 * by the red value of the pixel to be replaced. The object's Extra component decides between
 * dressing a person and painting a car, and entityType then only narrows the tables for a person.
 * It happens once, in OnCreated, so a later change of entityType has no effect.
 */
#include "world/Swapping.h"

#include "characters/Extra.h"
#include "engine/graphics/SpriteRenderer.h"

namespace sorvane {
namespace {

struct TwoTones {
  Color light, dark;
};

// The tables below fill these by position, so each row must run light, medium, dark.
struct ThreeTones {
  Color light, medium, dark;
};

constexpr ThreeTones kFinishes[] = {
    {{0.114f, 0.263f, 0.357f}, {0.086f, 0.196f, 0.271f}, {0.047f, 0.106f, 0.149f}},
    {{0, 0.4f, 0.15f}, {0, 0.3f, 0.1f}, {0, 0.2f, 0.05f}},
    {{0.45f, 0.4f, 0}, {0.35f, 0.3f, 0}, {0.25f, 0.2f, 0}},
    {{0.4f, 0, 0}, {0.35f, 0, 0}, {0.3f, 0, 0}},
    {{0.15f, 0.15f, 0.15f}, {0.1f, 0.1f, 0.1f}, {0.05f, 0.05f, 0.05f}},
    {{0.9f, 1, 0.75f}, {0.85f, 0.8f, 0.65f}, {0.75f, 0.7f, 0.55f}},
    {{0.33f, 0, 0.33f}, {0.25f, 0, 0.25f}, {0.15f, 0, 0.15f}},
};

// Shared by all wardrobes, unlike hair, clothes and trim.
constexpr TwoTones kSkins[] = {
    {{0.82f, 0.784f, 0.58f}, {0.62f, 0.6f, 0.502f}},
    {{0.886f, 0.725f, 0.616f}, {0.624f, 0.459f, 0.361f}},
    {{0.706f, 0.494f, 0.314f}, {0.49f, 0.302f, 0.161f}},
    {{0.322f, 0.22f, 0.153f}, {0.225f, 0.188f, 0.125f}},
};

constexpr TwoTones kDyedHair[] = {
    {{0.922f, 0.439f, 1}, {0.686f, 0.278f, 1}},
    {{0.216f, 0.576f, 1}, {0.216f, 0.365f, 1}},
    {{0.498f, 0.659f, 0.176f}, {0.384f, 0.51f, 0.137f}},
};

constexpr TwoTones kNaturalHair[] = {
    {{1, 0.882f, 0.31f}, {0.808f, 0.675f, 0}},
    {{0.482f, 0.4f, 0.357f}, {0.345f, 0.286f, 0.255f}},
    {{0.208f, 0.208f, 0.208f}, {0.122f, 0, 0.031f}},
};

constexpr ThreeTones kShabbyClothes[] = {
    {{0.42f, 0.45f, 0.34f}, {0.29f, 0.33f, 0.25f}, {0.19f, 0.22f, 0.18f}},
    {{0.52f, 0.39f, 0.29f}, {0.38f, 0.27f, 0.21f}, {0.24f, 0.18f, 0.16f}},
    {{0.35f, 0.42f, 0.50f}, {0.25f, 0.30f, 0.38f}, {0.16f, 0.20f, 0.27f}},
    {{0.52f, 0.33f, 0.35f}, {0.37f, 0.23f, 0.28f}, {0.24f, 0.15f, 0.20f}},
    {{0.44f, 0.44f, 0.48f}, {0.31f, 0.31f, 0.37f}, {0.21f, 0.21f, 0.26f}},
    {{0.30f, 0.46f, 0.45f}, {0.21f, 0.33f, 0.34f}, {0.14f, 0.22f, 0.24f}},
};

constexpr TwoTones kShabbyTrim[] = {
    {{0.29f, 0.29f, 0.36f}, {0.18f, 0.18f, 0.25f}}, {{0.42f, 0.33f, 0.25f}, {0.27f, 0.21f, 0.18f}},
    {{0.24f, 0.33f, 0.44f}, {0.16f, 0.22f, 0.31f}}, {{0.55f, 0.48f, 0.32f}, {0.37f, 0.31f, 0.23f}},
    {{0.48f, 0.25f, 0.23f}, {0.32f, 0.16f, 0.18f}}, {{0.28f, 0.35f, 0.29f}, {0.18f, 0.23f, 0.21f}},
};

constexpr ThreeTones kPoshClothes[] = {
    {{0.88f, 0.85f, 0.78f}, {0.70f, 0.66f, 0.63f}, {0.50f, 0.47f, 0.50f}},
    {{0.27f, 0.42f, 0.65f}, {0.19f, 0.29f, 0.50f}, {0.13f, 0.19f, 0.35f}},
    {{0.66f, 0.25f, 0.35f}, {0.48f, 0.17f, 0.29f}, {0.31f, 0.12f, 0.22f}},
    {{0.25f, 0.56f, 0.51f}, {0.17f, 0.40f, 0.40f}, {0.11f, 0.27f, 0.29f}},
    {{0.78f, 0.62f, 0.37f}, {0.60f, 0.44f, 0.27f}, {0.40f, 0.28f, 0.20f}},
    {{0.49f, 0.35f, 0.63f}, {0.35f, 0.25f, 0.49f}, {0.23f, 0.16f, 0.33f}},
};

constexpr TwoTones kPoshTrim[] = {
    {{0.20f, 0.20f, 0.29f}, {0.12f, 0.12f, 0.19f}}, {{0.84f, 0.82f, 0.80f}, {0.60f, 0.59f, 0.64f}},
    {{0.79f, 0.63f, 0.27f}, {0.55f, 0.42f, 0.19f}}, {{0.18f, 0.26f, 0.40f}, {0.12f, 0.17f, 0.28f}},
    {{0.40f, 0.19f, 0.25f}, {0.26f, 0.12f, 0.19f}}, {{0.49f, 0.53f, 0.59f}, {0.33f, 0.36f, 0.43f}},
};

constexpr ThreeTones kDroviaClothes[] = {
    {{0.76f, 0.68f, 0.52f}, {0.59f, 0.51f, 0.39f}, {0.40f, 0.35f, 0.28f}},
    {{0.64f, 0.38f, 0.25f}, {0.47f, 0.27f, 0.19f}, {0.31f, 0.17f, 0.15f}},
};

constexpr TwoTones kDroviaTrim[] = {
    {{0.37f, 0.29f, 0.23f}, {0.24f, 0.19f, 0.17f}},
    {{0.25f, 0.42f, 0.42f}, {0.16f, 0.28f, 0.30f}},
    {{0.55f, 0.24f, 0.21f}, {0.37f, 0.16f, 0.16f}},
};

// Views of the constant tables above, which live as long as the program, so a Wardrobe can be
// copied and returned freely.
struct Wardrobe {
  std::span<const TwoTones> hair;
  std::span<const ThreeTones> clothes;
  std::span<const TwoTones> trim;
};

// Whatever is neither posh nor Drovia gets the shabby wardrobe, so an extra left at `car` is
// dressed as shabby too.
Wardrobe WardrobeOf(ColorSwapTarget target) {
  if (target == ColorSwapTarget::extraPosh) return {kNaturalHair, kPoshClothes, kPoshTrim};
  if (target == ColorSwapTarget::extraDrovia) return {kNaturalHair, kDroviaClothes, kDroviaTrim};
  return {kDyedHair, kShabbyClothes, kShabbyTrim};
}

// The upper bound is exclusive: four skins give an index from 0 to 3. The table must not be empty,
// since index 0 would then already lie outside it. The result refers into the table, and the
// callers copy it.
const auto& AnyOf(const auto& choices) { return choices[Random::Range(0, static_cast<int>(std::size(choices)))]; }

template <class Index>
PaletteSwap SwapOf(std::initializer_list<std::pair<Index, Color>> colours) {
  // Entries that no pair names keep their zero-initialised value. With the first skin, SkinLight
  // puts (0.82, 0.784, 0.58) at index 225. If two pairs shared an index, the later one would win.
  PaletteSwap swap{};
  for (const auto& [index, colour] : colours) swap[static_cast<std::size_t>(index)] = Pixel::From(colour);
  return swap;
}

// The four draws are independent, but the tones within each come from one row, so light and dark
// always belong together. A shabby or a posh extra has 4 * 3 * 6 * 6 = 432 possible looks, a
// Drovia one 4 * 3 * 2 * 3 = 72.
PaletteSwap DressExtra(const Wardrobe& wardrobe) {
  using enum SwapIndexExtras;
  const TwoTones skin = AnyOf(kSkins);
  const TwoTones hair = AnyOf(wardrobe.hair);
  const ThreeTones clothes = AnyOf(wardrobe.clothes);
  const TwoTones trim = AnyOf(wardrobe.trim);
  return SwapOf<SwapIndexExtras>({
      {SkinLight, skin.light},
      {SkinDark, skin.dark},
      {HairLight, hair.light},
      {HairDark, hair.dark},
      {ClothesLight, clothes.light},
      {ClothesMedium, clothes.medium},
      {ClothesDark, clothes.dark},
      {ClothesLightSecondary, trim.light},
      {ClothesDarkSecondary, trim.dark},
  });
}

// The secondary parts reuse the light and dark tones of the same finish, so a car has one colour
// throughout and there are seven possible results.
PaletteSwap PaintCar() {
  using enum SwapIndexCars;
  const ThreeTones finish = AnyOf(kFinishes);
  return SwapOf<SwapIndexCars>({
      {FinishLight, finish.light},
      {FinishMedium, finish.medium},
      {FinishDark, finish.dark},
      {FinishLightSecondary, finish.light},
      {FinishDarkSecondary, finish.dark},
  });
}

}  // namespace

void Swapping::OnCreated() {
  // An object without an Extra is painted as a car whatever its entityType says.
  Get<SpriteRenderer>()->SetPaletteSwap(Get<Extra>() ? DressExtra(WardrobeOf(entityType)) : PaintCar());
}

}  // namespace sorvane
