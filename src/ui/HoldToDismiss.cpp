#include "ui/HoldToDismiss.h"

#include "engine/ui/Image.h"
#include "input/GameInput.h"

namespace sorvane {
namespace {

Routine NextFrameDo(std::function<void()> deed) {
  co_await NextFrame();
  deed();
}

}  // namespace

void HoldToDismiss::Begin(Component& owner, Ref<Image> fill, std::function<void()> dismiss) {
  End();
  fillImage = std::move(fill);
  fillImage->fillAmount = 0;
  GameInput::AddProgressListener(
      GameInput::confirmButton, &listener.emplace(),
      [this, &owner, dismiss = std::move(dismiss)] {
        Log::Info("confirm");
        pending = owner.StartRoutine(NextFrameDo(dismiss));
      },
      [this](float progress) { fillImage->fillAmount = progress; });
}

void HoldToDismiss::End() {
  if (!listener) return;
  GameInput::RemoveProgressListener(GameInput::confirmButton, &*listener);
  listener.reset();
  pending.Stop();
  fillImage->fillAmount = 0;
}

}  // namespace sorvane
