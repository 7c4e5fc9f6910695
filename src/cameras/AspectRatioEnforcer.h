// Shows the world at the largest whole multiple of the native picture that fits the screen, centred between bars.
#pragma once

#include "Game.h"
#include "engine/graphics/Screen.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

namespace sorvane {

class AspectRatioEnforcer : public Component {
 public:
  static inline Event<int> OnResolutionScaleFactorChanged;

  static void Describe(Type<AspectRatioEnforcer>& type);
  static bool IsFullscreenAllowed() { return true; }
  /// At least 1: a screen smaller than the picture crops it.
  static int CalculateTargetScaleFactor(int currentWidth, int currentHeight, int baseWidth, int baseHeight);

  void UpdateStuff(int currentResolutionWidth, int currentResolutionHeight);

  int CurrentCanvasScaleFactor = 1;
  /// From the screen's corner to the picture's, in pixels.
  Vec2 RenderTextureOffset;

 private:
  void OnStarted() override { OnUpdate(); }
  void OnUpdate() override;
  void OnDestroyed() override;

  Ref<RenderTexture> renderTexture;
  Ref<Camera> mainCam;
  int baseResolutionWidth = kNativeResolution.x;
  int baseResolutionHeight = kNativeResolution.y;

  std::optional<Vec2i> lastResolution_;
};

}  // namespace sorvane
