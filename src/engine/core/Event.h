// A multicast event. Listeners run in joining order over a snapshot, so they may subscribe, unsubscribe and raise
// the event again. A subscription ends with its owner: a static event keeps nothing of a destroyed world.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Ref.h"

namespace engine {

/// The half of an event that does not depend on its arguments.
class EventBase {
 public:
  /// Ends all of the owner's subscriptions to this event.
  void Unsubscribe(const Tracked* owner);
  bool HasListener(const Tracked* owner) const;
  int ListenerCount() const;
  void Clear() { listeners_.clear(); }

 protected:
  struct Listener {
    virtual ~Listener() = default;
    Ref<const Tracked> owner;
    std::any method;
  };
  using Listeners = std::vector<std::shared_ptr<Listener>>;

  void Add(const Tracked* owner, std::shared_ptr<Listener> listener);

  Listeners listeners_;
};

template <class... Args>
class Event : public EventBase {
 public:
  /// `OnPaused.Subscribe(this, [this](bool paused) {...})`
  void Subscribe(const Tracked* owner, std::function<void(Args...)> callback) {
    auto listener = std::make_shared<Callable>();
    listener->callback = std::move(callback);
    Add(owner, std::move(listener));
  }

  /// `OnPaused.Subscribe(this, &Radio::OnPaused)`
  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  void Subscribe(Owner* owner, Method method) {
    Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    listeners_.back()->method = method;
  }

  using EventBase::Unsubscribe;

  /// Ends the owner's subscription of that one method.
  template <class Method>
  void Unsubscribe(const Tracked* owner, Method method) {
    std::erase_if(listeners_, [&](const auto& listener) {
      const auto* subscribed = std::any_cast<Method>(&listener->method);
      return listener->owner == owner && subscribed && *subscribed == method;
    });
  }

  /// Calls every living listener. One that throws is logged, and the rest still run.
  void operator()(Args... args) const {
    for (const auto& listener : Listeners(listeners_)) {
      if (const Tracked* owner = listener->owner.Get()) {
        Guarded(*owner, [&] { static_cast<Callable&>(*listener).callback(args...); });
      }
    }
  }

 private:
  struct Callable : Listener {
    std::function<void(Args...)> callback;
  };
};

}  // namespace engine
