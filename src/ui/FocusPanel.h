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

/// Keeps the selection within the topmost shown panel of a list in which each panel opens over those before it. A panel
/// that opens starts on its default button; one that is gone back to finds the button that it was left by.
class PanelSelections {
 public:
  /// False if none of them is shown, or the topmost has no focus panel.
  bool Keep(const std::vector<Ref<Object>>& panels);
  /// Where the selection was last within that panel; null if nowhere.
  Ref<Object> LastIn(const Object& panel) const;
  /// Forgets every panel's selection.
  void Forget();

 private:
  /// Notes the selection if it lies in that panel.
  void KeepWithin(const Object& panel);

  std::map<const Object*, Ref<Object>> last_;
  std::optional<std::size_t> topmost_;
};

}  // namespace sorvane
