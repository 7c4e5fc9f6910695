/*
 * Turns a camera's position, size and viewport into the View that maps world units, y up, to the
 * target's pixels, y down, and back. GetView builds on PixelArea, which builds on TargetSize, and
 * both point conversions and WorldOnScreen go through GetView. Whoever draws into a render texture
 * must pass the same coarseness to PixelArea and GetView as GetSurface used, or picture and
 * surface differ in size. OnEnabled and OnDisabled keep a list of cameras for each world.
 */
#include "engine/graphics/Camera.h"

#include "engine/core/Find.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Screen.h"

namespace engine {

void RenderTexture::Describe(Type<RenderTexture>& type) {
  type.Base<Renderer>();
  type.Field("size", &RenderTexture::size);
}

int RenderTexture::Coarseness(const Painter& painter) const {
  const Vec2i coarsest = 2 * kNativeResolution;
  const int times = size.x / coarsest.x;
  // Only exact multiples are reduced. Were the native resolution 320 by 180, a slow painter would
  // draw 1280 by 720 at 2, but 1300 by 720 at 1. Without the check on times, an empty size would
  // match and yield 0, by which GetSurface divides.
  return painter.IsSlow() && times > 0 && size == coarsest * times ? times : 1;
}

Surface RenderTexture::GetSurface(const Painter& painter) const { return {Serial(), size / Coarseness(painter)}; }

void RenderTexture::Draw(Painter& painter, const View& view) {
  const Surface surface = GetSurface(painter);
  painter.Draw(surface, Rect::FromCorners({0, 0}, surface.size),
               view.ToPixels(Rect::Around(Position(), object.Scale())), {.blend = Blend::Replace});
}

void PixelPerfectCamera::Describe(Type<PixelPerfectCamera>& type) {
  type.Field("assetsPixelsPerUnit", &PixelPerfectCamera::assetsPixelsPerUnit);
  type.Field("referenceResolution", &PixelPerfectCamera::referenceResolution);
}

void Camera::Describe(Type<Camera>& type) {
  type.Field("orthographicSize", &Camera::orthographicSize);
  type.Field("viewport", &Camera::viewport);
  type.Field("background", &Camera::background);
  type.Field("targetTexture", &Camera::targetTexture);
  type.Field("stage", &Camera::stage);
}

Ref<Camera> Camera::Main() {
  const auto tagged = FindObjectWithTag("MainCamera");
  return tagged ? tagged->Get<Camera>() : nullptr;
}

Vec2i Camera::TargetSize() const { return targetTexture ? targetTexture->size : Screen::Size(); }

Rect Camera::PixelArea(int coarseness) const {
  // The viewport's y is flipped here: one of {0, 0, 1, 0.5} on 320 by 180 covers the pixel rows
  // from 90 to 180. Rounding corners rather than sizes lets viewports with a common edge meet on
  // one pixel.
  const Vec2 size = TargetSize() / coarseness;
  return Rect::FromCorners(glm::round(Vec2(viewport.x, 1 - viewport.Max().y) * size),
                           glm::round(Vec2(viewport.Max().x, 1 - viewport.y) * size));
}

View Camera::GetView(int coarseness) const {
  const Rect area = PixelArea(coarseness);
  View view{.scale = area.height / (2 * orthographicSize)};
  if (const auto pixelPerfect = Get<PixelPerfectCamera>(); pixelPerfect && pixelPerfect->IsEnabled()) {
    // Whole-number division: an area of 1000 by 600 fits 320 by 180 three times, so 16 pixels a
    // unit become 48. An area that is too small gives 0, which is raised to 1.
    const Vec2i fits = Vec2i(area.Size()) / pixelPerfect->referenceResolution;
    view.scale = static_cast<float>(std::max(1, std::min(fits.x, fits.y)) * pixelPerfect->assetsPixelsPerUnit);
    view.grid = 1 / view.scale;
  }
  const Vec2 centre = view.Snapped(Position());
  // The origin set below is the pixel of the world's zero point. With the area's centre at (160,
  // 90), the camera at (10, 5) and a scale of 16, it is (0, 170).
  view.bounds = Rect::Around(centre, area.Size() / view.scale);
  // Not rounded while gliding: whoever the camera follows would jitter between two roundings.
  view.origin = area.Centre() + Vec2(-centre.x, centre.y) * view.scale;
  return view;
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
  const View view = GetView();
  // The origin is turned to y up to match the point: for a height of 180, (0, 170) becomes (0,
  // 10), and (160, 90) gives (10, 5) at a scale of 16.
  return (point - Vec2(view.origin.x, TargetSize().y - view.origin.y)) / view.scale;
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
  const Vec2 pixel = GetView().ToPixels(point);
  return {pixel.x, TargetSize().y - pixel.y};
}

namespace {

struct EnabledCameras {
  std::vector<Ref<Camera>> cameras;
};

}  // namespace

const std::vector<Ref<Camera>>& Camera::Enabled() { return PerWorld<EnabledCameras>().cameras; }

void Camera::OnEnabled() {
  auto& all = PerWorld<EnabledCameras>().cameras;
  // Inserting by serial puts a camera that is enabled again back in its old place, not at the end.
  all.insert(std::ranges::upper_bound(all, Serial(), {}, [](const Ref<Camera>& each) { return each->Serial(); }),
             Ref<Camera>(this));
}

void Camera::OnDisabled() { std::erase(PerWorld<EnabledCameras>().cameras, Ref<Camera>(this)); }

std::optional<WorldOnScreen> WorldOnScreen::Now() {
  for (const auto& camera : Camera::Enabled()) {
    // The first match wins, so the oldest enabled camera without a stage decides.
    if (camera->stage || !camera->IsEnabled()) continue;
    WorldOnScreen mapping;
    mapping.view_ = camera->GetView();
    mapping.targetHeight_ = static_cast<float>(camera->TargetSize().y);
    // A render texture is shown in the middle of the screen, pixel for pixel.
    mapping.offset_ = Vec2(Screen::Size() - camera->TargetSize()) / 2.f;
    return mapping;
  }
  return std::nullopt;
}

Vec2 WorldOnScreen::operator()(Vec2 point) const {
  const Vec2 pixel = view_.ToPixels(point);
  return Vec2(pixel.x, targetHeight_ - pixel.y) + offset_;
}

Rect WorldOnScreen::operator()(const Rect& area) const {
  return Rect::Spanning((*this)(area.Min()), (*this)(area.Max()));
}

}  // namespace engine
