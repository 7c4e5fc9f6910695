/*
 * Links controls into a vertical ring and fetches a child's control by index.
 */
#include "communicator/Wiring.h"

#include "engine/ui/Selectable.h"

namespace sorvane {

void WireRing(const std::vector<Ref<Selectable>>& topToBottom) {
  const std::size_t count = topToBottom.size();
  for (std::size_t i = 0; i < count; ++i) {
    Navigation& navigation = topToBottom[i]->navigation;
    navigation.mode = NavigationMode::Explicit;
    // Adding count before subtracting keeps the unsigned index from wrapping below zero: with
    // three controls, the first gets (0 + 3 - 1) % 3 = 2, the last.
    navigation.up = count > 1 ? topToBottom[(i + count - 1) % count] : nullptr;
    navigation.down = count > 1 ? topToBottom[(i + 1) % count] : nullptr;
  }
}

Ref<Selectable> ControlAt(const Object& parent, int index) {
  // Indices out of range, negative ones included, give an empty reference, so callers may step
  // past either end.
  return index >= 0 && index < parent.ChildCount() ? parent.Child(index).Get<Selectable>() : nullptr;
}

}  // namespace sorvane
