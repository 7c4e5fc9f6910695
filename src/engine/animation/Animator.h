// Plays the states of an AnimatorGraph on its object, steered by named bools and triggers. See README.md here.
#pragma once

#include <span>

#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/core/Component.h"

namespace engine {

class Clip;

struct StateInfo {
  std::string_view name;
  /// In seconds, at the animator's speed.
  float length = 0;
  bool loop = false;
  /// From 0 to 1 over one run of the clip.
  float normalizedTime = 0;
};

class Animator : public Component {
 public:
  static void Describe(Type<Animator>& type);
  Animator();
  ~Animator() override;

  /// Names that the graph does not know are ignored.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name);
  /// Stays set until a state is entered by it.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name) { SetBool(name, false); }

  std::span<const std::string> Parameters();
  std::vector<std::string> TrueBools();

  StateInfo CurrentState();
  /// Enters the state now, whatever the parameters say.
  void Play(std::string_view state);
  /// Jumps within the current state; the events in between are not sent.
  void SetNormalizedTime(float normalizedTime);

  /// Neither may change once the animator is in use.
  Asset<AnimatorGraph> graph;
  /// Takes the place of the graph's sheet, so that one graph serves many looks.
  Asset<SpriteSheet> sheet;
  float speed = 1;
  bool unscaledTime = false;

 private:
  friend class Animators;
  enum class Value : std::uint8_t { False, True, Triggered };

  /// What this animator keeps for one state of the graph.
  struct Slot {
    /// Its condition has been false since it last led anywhere.
    bool armed = false;
    std::unique_ptr<Clip> clip;
    std::unique_ptr<StateBehaviour> behaviour;
  };

  void OnCreated() override;
  void OnDisabled() override;

  /// False without a graph.
  bool Bind();
  void Reset();
  void Set(std::string_view name, Value value);
  void Advance(float seconds);
  bool SendEvents();
  bool FollowParameters();
  std::optional<int> StateCalledFor() const;
  bool Holds(const Condition& condition) const;
  void Consume(const Condition& condition);
  void Rearm();
  void Enter(int state);
  Clip& ClipOf(int state);

  const StateMachine* machine_ = nullptr;
  std::vector<Value> values_;
  std::vector<Slot> slots_;
  /// Null until the first state is entered.
  Clip* clip_ = nullptr;
  int state_ = 0;
  float time_ = 0;
  std::size_t nextEvent_ = 0;
  /// Counts entries, so that a callback that changes the state can be noticed.
  unsigned entries_ = 0;
  bool changed_ = true;
};

}  // namespace engine
