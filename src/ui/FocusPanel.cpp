/*
 * Tells a panel's own controls from others by their tag and brings a stray selection back. The
 * free functions do this for one panel, with the memory held by the caller. PanelSelections does
 * it for a stack of panels, and works out from the change of the topmost index whether a panel has
 * opened or been gone back to.
 */
#include "ui/FocusPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace sorvane {

void FocusPanel::Describe(Type<FocusPanel>& type) {
  type.Field("defaultSelection", &FocusPanel::defaultSelection);
  type.Field("buttonScope", &FocusPanel::buttonScope);
}

// If `last` is gone or has lost the tag and there is no fallback either, the selection stays as it
// is.
void Reselect(std::string_view scope, const Ref<Object>& last, const Ref<Button>& fallback) {
  if (last && last->HasTag(scope)) {
    EventSystem::Current().Reselect(last);
  } else if (fallback) {
    EventSystem::Current().Reselect(fallback->object);
  }
}

void KeepSelectionWithin(std::string_view scope, Ref<Object>& last, const Ref<Button>& fallback) {
  if (const auto selected = EventSystem::Current().Selected(); selected && selected->HasTag(scope)) {
    last = selected;
  } else {
    Reselect(scope, last, fallback);
  }
}

Ref<FocusPanel> TopmostPanel(const std::vector<Ref<Object>>& panels) {
  const auto active = std::find_if(panels.rbegin(), panels.rend(), IsShown);
  return active == panels.rend() ? nullptr : (*active)->Get<FocusPanel>();
}

bool PanelSelections::Keep(const std::vector<Ref<Object>>& panels) {
  const auto shown = std::find_if(panels.rbegin(), panels.rend(), IsShown);
  if (shown == panels.rend()) {
    topmost_.reset();
    return false;
  }
  // Turns the reverse iterator into a plain index. With seven panels and the sixth on top, rend -
  // shown is 6 and the index is 5.
  const auto topmost = static_cast<std::size_t>(panels.rend() - shown - 1);
  // Stays valid although KeepWithin may add an entry below, since inserting into a std::map does
  // not move the others.
  Ref<Object>& last = last_[shown->Get()];
  // A higher index means that a panel has opened, so its old selection is dropped. Going from 5
  // back to 0 skips this, and page 0 finds its button again.
  if (!topmost_ || topmost > *topmost_) {
    // The button that opened it may have been pressed in the frame in which it was selected.
    if (topmost_ && *topmost_ < panels.size() && panels[*topmost_]) KeepWithin(*panels[*topmost_]);
    last = nullptr;
  }
  topmost_ = topmost;
  const auto panel = (*shown)->Get<FocusPanel>();
  if (!panel) return false;
  KeepSelectionWithin(panel->buttonScope, last, panel->defaultSelection);
  return true;
}

void PanelSelections::KeepWithin(const Object& panel) {
  const auto focus = panel.Get<FocusPanel>();
  const auto selected = EventSystem::Current().Selected();
  if (focus && selected && selected->HasTag(focus->buttonScope)) last_[&panel] = selected;
}

Ref<Object> PanelSelections::LastIn(const Object& panel) const {
  const auto last = last_.find(&panel);
  return last == last_.end() ? nullptr : last->second;
}

void PanelSelections::Forget() {
  last_.clear();
  topmost_.reset();
}

}  // namespace sorvane
