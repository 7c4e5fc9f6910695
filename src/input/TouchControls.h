// The on-screen stick and buttons. Each follows the finger that pressed it, so that several work at once.
#pragma once

#include "Game.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Listeners.h"

namespace engine {
struct Pointer;
}  // namespace engine

namespace sorvane {

class TouchControl : public Component, public PressListener {
 public:
  void OnPointerDown(const PointerEvent& pointer) override { finger_ = pointer.id; }

 protected:
  /// Null while no finger holds this.
  const Pointer* Finger();

 private:
  std::optional<std::int64_t> finger_;
};

class TouchButton : public TouchControl {
 public:
  static void Describe(Type<TouchButton>& type);
  void OnPointerDown(const PointerEvent& pointer) override;

  /// An action's name in the control scheme.
  std::string action;
  /// A toggle holds its action from one tap to the next, or until it is disabled.
  bool isToggle = false;
  Asset<Sprite> restingSprite, heldSprite;

 private:
  void OnUpdate() override;
  void OnDisabled() override;
  void Feed(bool held);

  bool latched_ = false;
  bool feeding_ = false;
  bool shownHeld_ = false;
};

/// Feeds the two move axes. It snaps to the nearer axis or the diagonal, as keys do, since stairs answer up and down.
class TouchStick : public TouchControl {
 public:
  static void Describe(Type<TouchStick>& type);

  Ref<Object> knob;
  /// How far the knob moves, in units of the canvas.
  float travel = 24;

 private:
  void OnUpdate() override;
  void OnDisabled() override { Feed({0, 0}); }
  void Feed(Vec2 direction);

  Vec2 direction_{0, 0};
};

}  // namespace sorvane
