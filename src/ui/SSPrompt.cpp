/*
 * Activates the hidden view a frame before showing its item, and stops time only then.
 */
#include "ui/SSPrompt.h"

#include "ui/ForegroundItem.h"

namespace sorvane {

Routine SSPrompt::Show() {
  const auto view = object.GetInChildren<ForegroundItem>(Search::IncludeInactive);
  view->object.SetActive(true);
  co_await NextFrame();
  view->ShowItemInForeground(0);
  Time::SetScale(0);
}

}  // namespace sorvane
