// A window on content that is taller than it, moved by dragging, the wheel or a scrollbar.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// Clips its children as a Mask does.
class ScrollView : public Component, public DragListener, public WheelListener {
 public:
  static void Describe(Type<ScrollView>& type);

  /// A child anchored to the top. Its local y is how far it is scrolled.
  Ref<Object> content;
  /// Canvas units a second, y up; dies down by itself.
  Vec2 velocity;

  /// How much taller the content is than the view; 0 if it fits.
  float Span() const;
  /// 1 at the top, and when the content fits; 0 at the bottom.
  float VerticalPosition() const;
  void SetVerticalPosition(float position);
  /// Positive shows what lies further down.
  void ScrollBy(float units);

  void OnBeginDrag(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;
  void OnEndDrag(const PointerEvent& pointer) override;
  void OnWheel(float notches) override;

 private:
  void OnLateUpdate() override;
  /// A view that is hidden under a finger is not told of the drag's end.
  void OnDisabled() override { dragged_ = false; }

  bool dragged_ = false;
};

/// A vertical bar. Up and down scroll the view unless it has a neighbour that way.
class Scrollbar : public Selectable, public DragListener {
 public:
  static void Describe(Type<Scrollbar>& type);

  Ref<ScrollView> view;

  /// The handle's ends as fractions of the bar from its top.
  std::pair<float, float> HandleRange() const;

  void OnMove(MoveDirection direction) override;
  void OnPointerDown(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;
};

/// An image that covers only the handle's part of its rectangle; on a child of a scrollbar.
class ScrollHandle : public Image {
 public:
  void Draw(Pen& pen) const override;
};

}  // namespace engine
