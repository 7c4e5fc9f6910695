// Ref<T>, the checked weak handle through which objects and components know each other, and Tracked, the base of
// everything that one can point at.
#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/TypeName.h"

namespace engine {

/// Tells whether something Tracked is still there. Copies share one flag, which outlives the thing itself.
class Lifeline {
 public:
  Lifeline() = default;
  Lifeline(const Lifeline& other) : state_(other.state_) {
    if (state_) ++state_->holders;
  }
  Lifeline(Lifeline&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
  Lifeline& operator=(Lifeline other) noexcept {
    std::swap(state_, other.state_);
    return *this;
  }
  ~Lifeline() {
    if (state_) Release();
  }

  bool IsAlive() const { return state_ && state_->alive; }
  bool operator==(const Lifeline&) const = default;

 private:
  friend class Tracked;
  // Counted by hand: std::shared_ptr would pay for atomics on every copy of a Ref.
  struct State {
    int holders = 1;
    bool alive = true;
  };
  void Release();

  State* state_ = nullptr;
};

/// Something whose end handles, subscriptions and routines notice.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  const Lifeline& GetLifeline() const { return lifeline_; }
  /// How the log refers to this.
  virtual std::string DebugName() const;

 protected:
  /// Empties every handle now, ahead of the destructor.
  void EndLife() { lifeline_.state_->alive = false; }

 private:
  Lifeline lifeline_;
};

/// Thrown when an empty handle or asset is used.
class EmptyRefError : public std::logic_error {
 public:
  using logic_error::logic_error;
};

[[noreturn]] void ThrowEmptyRef(std::string_view typeName);

/// Empty until set and once its target is destroyed; `->` and `*` throw EmptyRefError then. T is Tracked or an
/// interface of something Tracked, and a forward declaration is enough to hold, copy and test one.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* target) : target_(target) {
    if (!target) return;
    if constexpr (std::derived_from<U, Tracked>) {
      lifeline_ = target->GetLifeline();
    } else {
      lifeline_ = dynamic_cast<const Tracked&>(*target).GetLifeline();
    }
  }

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U& target) : Ref(&target) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : target_(other.Get()), lifeline_(other.lifeline_) {}

  /// The target, or null. Not to be kept across a wait or a frame.
  T* Get() const { return lifeline_.IsAlive() ? target_ : nullptr; }
  explicit operator bool() const { return lifeline_.IsAlive(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!lifeline_.IsAlive()) ThrowEmptyRef(TypeName<T>());
    return *target_;
  }

  /// The same target as a U; empty if it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class>
  friend class Ref;

  T* target_ = nullptr;
  Lifeline lifeline_;
};

}  // namespace engine
