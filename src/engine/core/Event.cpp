/*
 * Keeps the list of listeners that the typed events share. A listener whose owner is gone may stay
 * in it until a sweep, so the count tests owners instead of taking the list's size.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace engine {

void EventBase::Add(const Tracked* owner, std::shared_ptr<Listener> listener) {
  // Dead listeners are swept out whenever the list would otherwise have to grow.
  if (listeners_.size() == listeners_.capacity()) Unsubscribe(nullptr);
  listener->owner = owner;
  listeners_.push_back(std::move(listener));
}

void EventBase::Unsubscribe(const Tracked* owner) {
  // The reference to a destroyed owner equals null, which is how Add sweeps with a null owner.
  std::erase_if(listeners_, [&](const auto& listener) { return listener->owner == owner; });
}

bool EventBase::HasListener(const Tracked* owner) const {
  return std::ranges::any_of(listeners_, [&](const auto& listener) { return listener->owner == owner; });
}

int EventBase::ListenerCount() const {
  return static_cast<int>(std::ranges::count_if(listeners_, [](const auto& each) { return bool(each->owner); }));
}

}  // namespace engine
