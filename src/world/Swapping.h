// Gives a car or an extra colours of its own, once, by swapping the key colours of its sprites.
#pragma once

#include "Game.h"

namespace sorvane {

enum class ColorSwapTarget { extraShabby, extraPosh, extraDrovia, car };

/// The red values by which the sprites mark what is to be recoloured.
enum class SwapIndexExtras {
  SkinLight = 225,
  SkinDark = 176,
  HairLight = 123,
  HairDark = 88,
  ClothesLight = 29,
  ClothesMedium = 22,
  ClothesDark = 12,
  ClothesLightSecondary = 64,
  ClothesDarkSecondary = 46,
};

enum class SwapIndexCars {
  FinishLight = 29,
  FinishMedium = 22,
  FinishDark = 12,
  FinishLightSecondary = 64,
  FinishDarkSecondary = 46,
};

class Swapping : public Component {
 public:
  static void Describe(Type<Swapping>& type) { type.Field("entityType", &Swapping::entityType); }

  /// Chooses an extra's wardrobe. Whatever is no extra is painted as a car.
  ColorSwapTarget entityType = ColorSwapTarget::extraShabby;

 private:
  void OnCreated() override;
};

}  // namespace sorvane
