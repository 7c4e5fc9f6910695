// An AnimatorGraph in the form in which animators run it: parameters and states by number.
#pragma once

#include "engine/animation/AnimatorGraph.h"

namespace engine {

struct Condition {
  struct Term {
    int parameter;
    bool wanted;
    bool operator==(const Term&) const = default;
  };

  /// It holds when all terms of any one alternative do.
  std::vector<std::vector<Term>> alternatives;
  bool operator==(const Condition&) const = default;
};

struct StateMachine {
  struct Exit {
    Condition condition;
    int target;
  };
  struct State {
    std::string name;
    AnimatorState written;
    Condition when;
    std::vector<int> from;
    std::vector<Exit> exits;
    std::optional<int> then;
    std::string behaviour;
  };

  explicit StateMachine(const AnimatorGraph& graph);

  std::optional<int> FindParameter(std::string_view name) const;
  /// Logs an error if there is none.
  std::optional<int> FindState(std::string_view name) const;

  Asset<SpriteSheet> sheet;
  float fps;
  std::vector<State> states;
  int start = 0;
  std::vector<std::string> parameters;
  std::vector<int> initiallyTrue;

 private:
  int DeclareParameter(std::string_view name);
  Condition ParseCondition(std::string_view text);
};

}  // namespace engine
