// The root of a tree of interface objects, and the components that fade and clip parts of one.
#pragma once

#include "engine/graphics/Renderer.h"

namespace engine {

class Graphic;

enum class CanvasSpace { Screen, World };

/// A screen canvas covers the picture and measures 640 by 360 units whatever its size, so that a unit is half a pixel
/// of the world. A world canvas is a Box that follows its object's place in the world, at the same scale whatever the
/// zoom, under all screen canvases; while it shows text, it keeps off painted words (KeepOffWords.h). A disabled
/// canvas shows nothing and takes no pointers.
class Canvas : public Renderer {
 public:
  static constexpr Vec2 kReferenceSize{640, 360};
  static void Describe(Type<Canvas>& type);

  CanvasSpace space = CanvasSpace::Screen;
  /// Higher ones lie on top. A canvas within another is laid out as any child, but drawn at its own order.
  int order = 0;
  /// World canvases: moves aside as far as it must to stay wholly within the picture.
  bool keepOnScreen = false;
  /// With `keepOnScreen`: shown only while its object is no further outside the picture than half the canvas's size,
  /// so that it leaves the picture with that, at once and whole.
  bool tethered = false;

  void Draw(Painter& painter, const View& view) override;
  /// Draws as in a frame, and tells `drawn` of each graphic as soon as it has drawn itself.
  void DrawTelling(Painter& painter, const std::function<void(const Graphic&)>& drawn) const;
  bool IsInScreenSpace() const override { return true; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

/// Fades, locks or lets pointers through everything at and below its object.
class CanvasGroup : public Component {
 public:
  static void Describe(Type<CanvasGroup>& type);

  float alpha = 1;
  bool interactable = true;
  bool blocksPointer = true;
};

/// Clips the children, and pointers on them, to this object's rectangle.
class Mask : public Component {};

}  // namespace engine
