/*
 * Checks the screen size every frame and, when it has changed, refits the render texture, the
 * camera that shows it and the zoom. The event comes last, so its listeners can already read the
 * new factor and offset.
 */
#include "cameras/AspectRatioEnforcer.h"

#include "cameras/CameraManager.h"
#include "engine/graphics/Camera.h"

namespace sorvane {

void AspectRatioEnforcer::Describe(Type<AspectRatioEnforcer>& type) {
  type.Field("renderTexture", &AspectRatioEnforcer::renderTexture);
  type.Field("mainCam", &AspectRatioEnforcer::mainCam);
  type.Field("baseResolutionWidth", &AspectRatioEnforcer::baseResolutionWidth);
  type.Field("baseResolutionHeight", &AspectRatioEnforcer::baseResolutionHeight);
}

int AspectRatioEnforcer::CalculateTargetScaleFactor(int currentWidth, int currentHeight, int baseWidth,
                                                    int baseHeight) {
  // Integer division rounds down: a 2000x800 screen with a 640x360 base gives min(3, 2), so the
  // factor is 2.
  return std::max(1, std::min(currentWidth / baseWidth, currentHeight / baseHeight));
}

void AspectRatioEnforcer::OnUpdate() {
  // An unset lastResolution_ differs from every size, so the first check, made from OnStarted,
  // does the initial fit.
  if (lastResolution_ != Screen::Size()) UpdateStuff(Screen::Width(), Screen::Height());
}

void AspectRatioEnforcer::UpdateStuff(int currentResolutionWidth, int currentResolutionHeight) {
  lastResolution_ = {currentResolutionWidth, currentResolutionHeight};
  CurrentCanvasScaleFactor = CalculateTargetScaleFactor(currentResolutionWidth, currentResolutionHeight,
                                                        baseResolutionWidth, baseResolutionHeight);
  const Vec2i picture = Vec2i(baseResolutionWidth, baseResolutionHeight) * CurrentCanvasScaleFactor;
  renderTexture->size = picture;
  renderTexture->object.SetLocalScale(picture);
  // Converted to float before halving to keep the half pixel: 87 spare pixels give 43.5. It is
  // negative where the picture is larger than the screen.
  RenderTextureOffset = Vec2(Screen::Size() - picture) / 2.f;

  // One unit of this camera is one pixel. An odd pixel goes to the right and top bars, as it does for the canvases.
  mainCam->orthographicSize = currentResolutionHeight * 0.5f;
  mainCam->SetPosition(renderTexture->Position() + glm::fract(RenderTextureOffset));
  Find<CameraManager>()->ApplyZoomLevel();
  OnResolutionScaleFactorChanged(CurrentCanvasScaleFactor);
}

void AspectRatioEnforcer::OnDestroyed() {
  // The texture may already be gone here; if not, it gets its unscaled size back.
  if (renderTexture) renderTexture->size = {baseResolutionWidth, baseResolutionHeight};
}

}  // namespace sorvane
