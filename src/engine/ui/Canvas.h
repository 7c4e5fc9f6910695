// The root of a tree of interface objects, and the components that fade and clip parts of one.
#pragma once

#include "engine/core/Component.h"

namespace engine {

enum class CanvasSpace { Screen, World };

/// A screen canvas covers the picture, measures 640 by 360 units and lies over the world. A world canvas is a Box
/// at its object's place in the world, 32 units to the world's one, drawn unlit over the world and under screen
/// canvases. A disabled canvas shows nothing and takes no pointers.
class Canvas : public Component {
 public:
  static constexpr Vec2 kReferenceSize{640, 360};
  static void Describe(Type<Canvas>& type);

  CanvasSpace space = CanvasSpace::Screen;
  /// Higher ones lie on top. A canvas within another is laid out as any child, but drawn at its own order.
  int order = 0;
  /// World canvases: moves aside as far as it must to stay within the picture.
  bool keepOnScreen = false;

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
