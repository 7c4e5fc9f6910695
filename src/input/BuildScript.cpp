#include "input/BuildScript.h"

#include "engine/host/Platform.h"

namespace sorvane {
namespace {

/// Long enough for the desktop to finish one change of the window before the next.
constexpr float kCheckInterval = 0.25f;

}  // namespace

void BuildScript::OnUpdate() {
  const auto& window = Platform::Current().window;
  if (AllowFullscreenMode || !window.exists) return;
  _timeElapsed += Time::Delta();
  if (_timeElapsed < kCheckInterval) return;
  _timeElapsed = 0;
  if (window.isFullscreen()) {
    window.setFullscreen(false);
    _repositionWindow = true;
  } else if (std::exchange(_repositionWindow, false)) {
    if (const auto area = window.workArea()) window.place(*area);
  }
}

}  // namespace sorvane
