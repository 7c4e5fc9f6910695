// A routine is a coroutine that spreads its work over frames. Calling its function only makes it; a component runs it
// with StartRoutine, or another routine runs it as a nested step with co_await.
#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

struct Task;

namespace detail {
template <class T>
concept IsTracked = requires { sizeof(T); } && std::derived_from<T, Tracked>;
}  // namespace detail

class [[nodiscard]] Routine {
 public:
  struct Promise;
  using Frame = std::coroutine_handle<Promise>;

  struct Promise {
    /// Sees `*this` and the arguments: the routine ends with anything Tracked that it holds by reference.
    template <class... Args>
    explicit Promise(const Args&... args) {
      (Watch(args), ...);
    }

    struct ReturnToParent : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToParent final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    template <class T>
    void Watch(const T& argument) {
      if constexpr (detail::IsTracked<T>) watched.push_back(argument.GetLifeline());
    }
    bool HasLostWatched() const;

    Task* task = nullptr;
    Frame parent;
    std::exception_ptr failure;
    std::vector<Lifeline> watched;
  };

  /// No routine: starting or awaiting it does nothing.
  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  explicit operator bool() const { return bool(frame_); }

  // As a nested step it costs no frame, and what it throws comes out of the co_await.
  bool await_ready() const { return !frame_ || frame_.done(); }
  std::coroutine_handle<> await_suspend(Frame parent) const;
  void await_resume() const;

 private:
  friend struct Task;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

/// Something a routine can co_await. It always costs a frame; after that, IsOver is asked once a frame.
class Wait {
 public:
  virtual bool IsOver() = 0;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame);
  void await_resume() const {}

 protected:
  explicit Wait(bool atEndOfFrame = false) : atEndOfFrame_(atEndOfFrame) {}
  Wait(const Wait&) = default;
  Wait& operator=(const Wait&) = default;
  ~Wait() = default;

 private:
  friend class Scheduler;
  bool atEndOfFrame_;
};

/// A started routine. Awaiting the handle waits for the routine's end: for ever if it is stopped first.
class RoutineHandle final : public Wait {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<Task> task) : task_(std::move(task)) {}

  /// False for the empty handle.
  explicit operator bool() const { return task_ != nullptr; }
  bool IsRunning() const;
  /// Whether it ran to its end or failed. True for the empty handle.
  bool IsOver() override;
  /// Harmless on an empty or finished one. A routine that stops itself goes on to its next wait.
  void Stop() const;

  /// The routine whose step runs now; the empty handle where none does.
  static RoutineHandle Running();
  /// Whether it is `origin`, or was started while `origin` ran, or while one that `origin` started ran, and so on.
  /// The line holds when those between, or `origin` itself, have ended. Never for an empty `origin`.
  bool StemsFrom(const RoutineHandle& origin) const;

 private:
  std::shared_ptr<Task> task_;
};

namespace detail {
template <class T>
inline constexpr bool kOutlivesCall = !std::is_rvalue_reference_v<T> && !std::is_same_v<T, std::string_view>;
template <class T>
inline constexpr bool kOutlivesCall<const T&> = IsTracked<T>;
}  // namespace detail

}  // namespace engine

template <class... Parameters>
struct std::coroutine_traits<engine::Routine, Parameters...> {
  static_assert((engine::detail::kOutlivesCall<Parameters> && ...),
                "A routine outlives its call: make it a named function, not a lambda, and pass values, not const "
                "references or views");
  using promise_type = engine::Routine::Promise;
};
