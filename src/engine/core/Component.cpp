/*
 * Carries a component through creation, enabling and disabling. Sync compares the flags with what
 * the callbacks were last told and runs those that are due, so calling it again without a change
 * does nothing. Delayed destruction only enters the component in a list of the world.
 */
#include "engine/core/Component.h"

#include "engine/core/Guard.h"
#include "engine/core/World.h"
#include "engine/routines/Scheduler.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (WasCreated()) Sync();
}

void Component::Sync() {
  if (stage_ == Stage::Attached && object.IsActive() && !destroyed_) {
    // Set ahead of the callback: SetEnabled inside OnCreated calls Sync again, which then returns
    // below instead of creating twice or enabling too early.
    stage_ = Stage::Creating;
    Guarded(*this, [this] { OnCreated(); });
    stage_ = Stage::Created;
  }
  if (stage_ < Stage::Created) return;

  const bool live = enabled_ && object.IsActive() && !destroyed_;
  // live_ changes before the callback runs, so a nested Sync compares with the new state.
  if (std::exchange(live_, live) == live) return;
  if (live && stage_ == Stage::Created) World::Current().awaitingStart_.emplace_back(this);
  Guarded(*this, [&] { live ? OnEnabled() : OnDisabled(); });
}

void Component::DestroyComponent() { World::Current().doomedComponents_.emplace_back(this); }

void Component::DestroyComponentNow() { World::Current().DestroyComponent(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  return PerWorld<Scheduler>().Start(*this, std::move(routine));
}

bool Component::Invoke(std::string_view method, std::string_view argument) {
  const MethodInfo* found = type_->FindMethod(method);
  if (found) Guarded(*this, [&] { found->call(Instance(), argument); });
  return found != nullptr;
}

std::string Component::DebugName() const { return fmt::format("{} on {}", type_->name, object.Path()); }

}  // namespace engine
