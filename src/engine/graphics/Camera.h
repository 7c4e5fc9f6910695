// An orthographic view of the world, centred on its object, drawn to the screen or into a render texture.
#pragma once

#include "engine/graphics/Renderer.h"

namespace engine {

struct Surface;

/// A picture that one camera draws into and that others see as a unit square around its object.
class RenderTexture : public Renderer {
 public:
  static void Describe(Type<RenderTexture>& type);

  /// How many of its pixels, each way, are drawn as one. A slow painter gets by with twice the native resolution.
  int Coarseness(const Painter& painter) const;
  Surface GetSurface(const Painter& painter) const;
  void Draw(Painter& painter, const View& view) override;

  Vec2i size{320, 180};
};

/// While enabled, it overrides the size of the camera on its object with a whole multiple of its own scale, and keeps
/// view and sprites on whole pixels of the target.
class PixelPerfectCamera : public Component {
 public:
  static void Describe(Type<PixelPerfectCamera>& type);

  /// Pixels of the reference resolution to a world unit.
  int assetsPixelsPerUnit = 16;
  Vec2i referenceResolution{320, 180};
};

class Camera : public Component {
 public:
  static void Describe(Type<Camera>& type);

  /// The one on the object tagged "MainCamera".
  static Ref<Camera> Main();
  /// Those that are enabled, in the order in which they were made.
  static const std::vector<Ref<Camera>>& Enabled();

  /// The size of the render texture, or else of the screen.
  Vec2i TargetSize() const;
  /// The viewport in the target's pixels, y down.
  Rect PixelArea(int coarseness = 1) const;
  View GetView(int coarseness = 1) const;

  /// Points are in the target's pixels from its bottom left corner.
  Vec2 ScreenToWorld(Vec2 point) const;
  Vec2 WorldToScreen(Vec2 point) const;

  /// Half the visible height, in world units.
  float orthographicSize = 5.625f;
  /// The part of the target that is drawn on, from 0 to 1, y up.
  Rect viewport{0, 0, 1, 1};
  Color background = kBlack;
  Ref<RenderTexture> targetTexture;
  /// If set, the camera sees only what is on and below this object, unlit, and no other camera sees that.
  Ref<Object> stage;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

/// How the world shows on the screen, in the screen's pixels, y up: through the enabled camera that draws the world
/// there, whose picture lies in the middle of the screen, pixel for pixel. Taken once for many points.
class WorldOnScreen {
 public:
  /// None while no camera draws the world.
  static std::optional<WorldOnScreen> Now();

  Vec2 operator()(Vec2 point) const;
  Rect operator()(const Rect& area) const;
  /// What of the world the camera shows.
  const Rect& Seen() const { return view_.bounds; }

 private:
  View view_;
  float targetHeight_ = 0;
  Vec2 offset_;
};

}  // namespace engine
