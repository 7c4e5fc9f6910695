// Marks a panel with the tag of its controls and the button that it opens on.
#pragma once

#include "Game.h"

namespace engine {
class Button;
}

namespace sorvane {

class FocusPanel : public Component {
 public:
  static void Describe(Type<FocusPanel>& type);

  Ref<Button> defaultSelection;
  std::string buttonScope;
};

inline bool IsShown(const Ref<Object>& panel) { return panel && panel->IsActive(); }

/// Selects `last` if it carries the tag, else `fallback`.
void Reselect(std::string_view scope, const Ref<Object>& last, const Ref<Button>& fallback);

/// Remembers a selection that carries the tag in `last`, and replaces any other.
void KeepSelectionWithin(std::string_view scope, Ref<Object>& last, const Ref<Button>& fallback);

/// The focus panel of the last active object of the list.
Ref<FocusPanel> TopmostPanel(const std::vector<Ref<Object>>& panels);

}  // namespace sorvane
