// The states of an animator and the ways between them, as content writes them. README.md here explains every field.
#pragma once

#include "engine/graphics/Sprite.h"

namespace engine {

struct Condition;
struct StateMachine;

struct AnimatorState {
  static void Describe(Type<AnimatorState>& type);

  std::optional<std::string> when;
  std::vector<std::string> from;
  std::map<std::string, std::string> to;
  std::string then;

  std::optional<std::string> frames;
  std::vector<int> order;
  bool reverse = false;
  std::optional<float> fps;
  std::optional<float> length;
  bool loop = false;
  std::map<std::string, std::string> events;
  std::map<std::string, std::map<float, std::string>> animate;
  std::optional<std::string> behaviour;
};

struct AnimatorGraph {
  static void Describe(Type<AnimatorGraph>& type);

  /// The graph with its base merged in and its names resolved. Mistakes are logged on the first call.
  const StateMachine& Machine() const;

  std::string base;
  Asset<SpriteSheet> sheet;
  std::optional<float> fps;
  std::string start;
  std::vector<std::string> set;
  std::string loopBehaviour;
  std::string onceBehaviour;
  std::map<std::string, AnimatorState> states;

 private:
  mutable std::shared_ptr<const StateMachine> machine_;
};

}  // namespace engine
