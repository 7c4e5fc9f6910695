/*
 * Lists the fields that content may write for a graph and its states, and turns a graph into its
 * runnable form on demand.
 */
#include "engine/animation/AnimatorGraph.h"

#include "engine/animation/StateMachine.h"

namespace engine {

// The optional fields tell unset from empty: without "when" the state answers to its own name,
// with an empty one to no parameter; an empty "behaviour" declines the graph's default.
void AnimatorState::Describe(Type<AnimatorState>& type) {
  type.Field("when", &AnimatorState::when);
  type.Field("from", &AnimatorState::from);
  type.Field("to", &AnimatorState::to);
  type.Field("then", &AnimatorState::then);
  type.Field("frames", &AnimatorState::frames);
  type.Field("order", &AnimatorState::order);
  type.Field("reverse", &AnimatorState::reverse);
  type.Field("fps", &AnimatorState::fps);
  type.Field("length", &AnimatorState::length);
  type.Field("loop", &AnimatorState::loop);
  type.Field("events", &AnimatorState::events);
  type.Field("animate", &AnimatorState::animate);
  type.Field("behaviour", &AnimatorState::behaviour);
}

void AnimatorGraph::Describe(Type<AnimatorGraph>& type) {
  type.Field("base", &AnimatorGraph::base);
  type.Field("sheet", &AnimatorGraph::sheet);
  type.Field("fps", &AnimatorGraph::fps);
  type.Field("start", &AnimatorGraph::start);
  type.Field("set", &AnimatorGraph::set);
  type.Field("loopBehaviour", &AnimatorGraph::loopBehaviour);
  type.Field("onceBehaviour", &AnimatorGraph::onceBehaviour);
  type.Field("states", &AnimatorGraph::states);
}

const StateMachine& AnimatorGraph::Machine() const {
  // Built once and kept, so later changes to the fields have no effect. Copies made afterwards
  // share it.
  if (!machine_) machine_ = std::make_shared<StateMachine>(*this);
  return *machine_;
}

}  // namespace engine
