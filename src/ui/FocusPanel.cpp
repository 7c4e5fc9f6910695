#include "ui/FocusPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace sorvane {

void FocusPanel::Describe(Type<FocusPanel>& type) {
  type.Field("defaultSelection", &FocusPanel::defaultSelection);
  type.Field("buttonScope", &FocusPanel::buttonScope);
}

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

}  // namespace sorvane
