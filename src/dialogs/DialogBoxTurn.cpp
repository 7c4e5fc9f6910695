#include "dialogs/DialogBoxTurn.h"

#include "dialogs/DialogStarter.h"

namespace sorvane {
namespace {

/// Whose screen-space dialogue has the box.
struct TheBox {
  Ref<DialogStarter> holder;
};

}  // namespace

Ref<DialogStarter> DialogBoxTurn::OtherHolder() const {
  const Ref<DialogStarter> holder = PerWorld<TheBox>().holder;
  // One that was switched off while the scene was being left has not given the box back.
  const bool holds = holder && holder.Get() != &own_ && holder->object.IsActive();
  return holds ? holder : nullptr;
}

void DialogBoxTurn::Take() { PerWorld<TheBox>().holder = &own_; }

void DialogBoxTurn::GiveBack() {
  if (PerWorld<TheBox>().holder.Get() == &own_) PerWorld<TheBox>().holder = nullptr;
}

void DialogBoxTurn::WaitForTurn(bool phoneCall, RoutineHandle asker) {
  waiting_.Stop();
  waiting_ = own_.StartRoutine(WaitForTheBox(phoneCall, std::move(asker)));
}

Routine DialogBoxTurn::WaitForTheBox(bool phoneCall, RoutineHandle asker) {
  co_await Until([this, asker] {
    const Ref<DialogStarter> holder = OtherHolder();
    return !holder || holder->PassesTheBoxTo(asker);
  });
  own_.LoadAndStartDialog(phoneCall);
}

}  // namespace sorvane
