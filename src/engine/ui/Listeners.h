// What a component derives from, beside Component, to hear from the event system. Only enabled components of active
// objects hear.
#pragma once

#include "engine/core/Math.h"

namespace engine {

/// A finger or the mouse, in pixels of the screen from its bottom left corner.
struct PointerEvent {
  std::int64_t id = 0;
  Vec2 position;
  /// Since the last event.
  Vec2 delta;
};

class SelectionListener {
 public:
  virtual ~SelectionListener() = default;
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  /// The confirm input, while this object has the selection.
  virtual void OnSubmit() {}
};

/// Sent to the object under the pointer and to all above it.
class HoverListener {
 public:
  virtual ~HoverListener() = default;
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
};

/// Sent to the nearest object at or above the one under the pointer that has such a listener; likewise the next two.
class PressListener {
 public:
  virtual ~PressListener() = default;
  virtual void OnPointerDown(const PointerEvent& /*pointer*/) {}
  /// Follows every OnPointerDown, wherever the pointer has gone.
  virtual void OnPointerUp(const PointerEvent& /*pointer*/) {}
  virtual void OnPointerClick(const PointerEvent& /*pointer*/) {}
};

class DragListener {
 public:
  virtual ~DragListener() = default;
  virtual void OnBeginDrag(const PointerEvent& /*pointer*/) {}
  virtual void OnDrag(const PointerEvent& /*pointer*/) {}
  virtual void OnEndDrag(const PointerEvent& /*pointer*/) {}
};

class WheelListener {
 public:
  virtual ~WheelListener() = default;
  /// Positive away from the player.
  virtual void OnWheel(float notches) = 0;
};

}  // namespace engine
