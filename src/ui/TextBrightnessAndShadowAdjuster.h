// Dims the text on its object to the player's text brightness, and gives it a shadow of a matching shade.
#pragma once

#include "Game.h"

namespace engine {
class Text;
}  // namespace engine

namespace sorvane {

class TextBrightnessAndShadowAdjuster : public Component {
 public:
  float GetShadowBrightness() const;

 private:
  void OnCreated() override;
  void OnStarted() override;
  void Adjust(float brightness);

  Ref<Text> textComponent;
  float textFullBrightness = 1;
  /// The text's colour at a value of 1. Kept here because black has no hue to go back to.
  Color tint_;
};

}  // namespace sorvane
