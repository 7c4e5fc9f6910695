// A control that can hold the selection. Graphics at and below its object show its state by their own fields.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Listeners.h"

namespace engine {

class Selectable;

enum class MoveDirection { Up, Down, Left, Right };

/// Automatic goes to the neighbour named, or else to the nearest control of the same tag in that direction.
enum class NavigationMode { Automatic, Explicit, None };

struct Navigation {
  static void Describe(Type<Navigation>& type);

  NavigationMode mode = NavigationMode::Automatic;
  Ref<Selectable> up, down, left, right;
};

class Selectable : public Component, public SelectionListener, public HoverListener, public PressListener {
 public:
  static void Describe(Type<Selectable>& type);

  /// Off, it is dimmed and takes neither clicks nor navigation.
  bool interactable = true;
  /// The pointer brings the selection with it.
  bool selectOnHover = false;
  Navigation navigation;

  /// Also asks whether it is active and enabled, and the canvas groups above.
  bool IsInteractable() const;
  bool IsSelected() const;
  bool IsPressed() const { return presses_ > 0; }
  void Select();

  /// Where navigation leads from here, whether or not that can take the selection.
  Ref<Selectable> Neighbour(MoveDirection direction) const;
  virtual void OnMove(MoveDirection direction);

  void OnPointerEnter() override;
  void OnPointerDown(const PointerEvent& pointer) override;
  void OnPointerUp(const PointerEvent& pointer) override;

 protected:
  void OnDisabled() override { presses_ = 0; }

 private:
  int presses_ = 0;
};

}  // namespace engine
