/*
 * Turns a written graph into numbered states and parameters. Bases are merged first, then all
 * states are listed, and only then are names resolved, since a state may refer to one that comes
 * later. Parameters are not declared by content: they come into being when a condition or the
 * initial set mentions them.
 */
#include "engine/animation/StateMachine.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

constexpr float kDefaultFps = 8;
/// Stops a graph that is its own base.
constexpr int kMostBases = 8;

AnimatorGraph WithBases(AnimatorGraph graph) {
  for (int depth = 0; depth < kMostBases && !graph.base.empty(); ++depth) {
    const AnimatorGraph* base = Asset<AnimatorGraph>(graph.base).Get();
    if (!base) break;
    // Climbs one level per round, so the nearest graph that gives a value wins.
    graph.base = base->base;
    // Insert leaves existing names alone: a state written again replaces the base's state whole,
    // not field by field.
    graph.states.insert(base->states.begin(), base->states.end());
    if (!graph.sheet) graph.sheet = base->sheet;
    if (!graph.fps) graph.fps = base->fps;
    if (graph.set.empty()) graph.set = base->set;
    for (auto text : {&AnimatorGraph::start, &AnimatorGraph::loopBehaviour, &AnimatorGraph::onceBehaviour}) {
      if ((graph.*text).empty()) graph.*text = base->*text;
    }
  }
  return graph;
}

}  // namespace

StateMachine::StateMachine(const AnimatorGraph& written) {
  const AnimatorGraph graph = WithBases(written);
  sheet = graph.sheet;
  fps = graph.fps.value_or(kDefaultFps);
  for (const auto& [name, state] : graph.states) states.push_back({.name = name, .written = state});

  for (State& state : states) {
    const AnimatorState& source = state.written;
    state.when = ParseCondition(source.when.value_or(state.name));
    state.behaviour = source.behaviour.value_or(source.loop ? graph.loopBehaviour : graph.onceBehaviour);
    if (!source.then.empty()) state.then = FindState(source.then);
    // An unknown origin becomes -1, which matches no state. Dropping it could leave the list
    // empty, and the state could then be entered from anywhere.
    for (const std::string& origin : source.from) state.from.push_back(FindState(origin).value_or(-1));
    for (const auto& [condition, name] : source.to) {
      if (const auto target = FindState(name)) state.exits.push_back({ParseCondition(condition), *target});
    }
  }

  // Without a start the state "idle" is used if there is one, otherwise the first by name. The
  // check keeps FindState from logging a missing "idle".
  if (!graph.start.empty() || graph.states.contains("idle")) {
    start = FindState(graph.start.empty() ? "idle" : graph.start).value_or(0);
  }
  for (const std::string& name : graph.set) initiallyTrue.push_back(DeclareParameter(name));
}

std::optional<int> StateMachine::FindParameter(std::string_view name) const {
  const auto found = std::ranges::find(parameters, name);
  if (found == parameters.end()) return std::nullopt;
  return found - parameters.begin();
}

std::optional<int> StateMachine::FindState(std::string_view name) const {
  const auto found = std::ranges::find(states, name, &State::name);
  if (found != states.end()) return found - states.begin();
  Log::Error("The animator graph has no state '{}'", name);
  return std::nullopt;
}

int StateMachine::DeclareParameter(std::string_view name) {
  if (!FindParameter(name)) parameters.emplace_back(name);
  return *FindParameter(name);
}

// "a&!b|c" gives two alternatives: a true with b false, or c true. Blank text gives none, and such
// a condition never holds.
Condition StateMachine::ParseCondition(std::string_view text) {
  Condition condition;
  if (IsBlank(text)) return condition;
  for (const std::string_view alternative : Split(text, '|')) {
    auto& terms = condition.alternatives.emplace_back();
    for (const std::string_view part : Split(alternative, '&')) {
      const std::string_view term = Trim(part);
      const bool negated = term.starts_with('!');
      terms.push_back({DeclareParameter(term.substr(negated)), !negated});
    }
  }
  return condition;
}

}  // namespace engine
