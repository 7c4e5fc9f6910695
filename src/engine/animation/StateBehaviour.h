// Code attached by name to the states of a graph. Each animator makes its own instance for each state.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/TypeName.h"

namespace engine {

class Animator;
struct StateInfo;

class StateBehaviour {
 public:
  using Factory = std::unique_ptr<StateBehaviour> (*)();

  virtual ~StateBehaviour() = default;
  /// Runs while the bool that led here is still true.
  virtual void OnStateEntered(Animator& animator, const StateInfo& state) = 0;

  /// Lets graphs name T. Call it from the folder's Types.cpp.
  template <class T>
  static void Register() {
    Register(TypeName<T>(), []() -> std::unique_ptr<StateBehaviour> { return std::make_unique<T>(); });
  }
  /// Null for an unknown name.
  static std::unique_ptr<StateBehaviour> Create(std::string_view name);

 private:
  static void Register(std::string_view name, Factory factory);
};

}  // namespace engine
