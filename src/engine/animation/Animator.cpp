/*
 * Runs state machines on objects once per animation phase. Setting a parameter only records its
 * value and the fact of a change; the next advance looks for a state that the new values call for,
 * and moves time forward only if none was entered. Entering a state shows its first moment, runs
 * its behaviour and sends the calls due at time zero. Tracks, calls and behaviours can all change
 * the state again from within, so the code compares the entry counter before and after them and
 * stops working on a state that has been left.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Clip.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

/// Sixty sixtieths of a second fall a little short of one.
constexpr float kRoundingAllowance = 1e-4f;

}  // namespace

/// Advances every animator of the world, oldest first.
class Animators {
 public:
  Animators() {
    World::Current().OnPhase(Phase::Animation, [this] { Step(); });
  }

  std::vector<Ref<Animator>> all;

 private:
  void Step() {
    const float delta = Time::Delta();
    // By index: an event may create another.
    for (std::size_t i = 0; i < all.size(); ++i) {
      Animator* animator = all[i].Get();
      if (!animator || !animator->IsActiveAndEnabled()) continue;
      const float seconds = (animator->unscaledTime ? Time::UnscaledDelta() : delta) * animator->speed;
      Guarded(*animator, [&] { animator->Advance(seconds); });
    }
    // Refs to destroyed animators go only now, since erasing inside the loop would shift the
    // indexes it counts by.
    std::erase(all, nullptr);
  }
};

void Animator::Describe(Type<Animator>& type) {
  type.Field("graph", &Animator::graph);
  type.Field("sheet", &Animator::sheet);
  type.Field("speed", &Animator::speed);
  type.Field("unscaledTime", &Animator::unscaledTime);
  type.Method("SetTrigger", &Animator::SetTrigger);
  type.Method("ResetTrigger", &Animator::ResetTrigger);
  type.Method("Play", &Animator::Play);
}

// Both are defined here because Clip is incomplete in the header, and the slots own clips that
// must be destroyed.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnCreated() { PerWorld<Animators>().all.emplace_back(this); }

// Disabling the component alone keeps state and time for later; only an inactive object starts
// over. An animator that was never bound has nothing to reset.
void Animator::OnDisabled() {
  if (machine_ && !object.IsActive()) Reset();
}

// Binds on first use, so the graph may be assigned after creation. A graph without states is
// refused, because the start state must be a valid index.
bool Animator::Bind() {
  if (machine_) return true;
  if (!graph.Get() || graph->Machine().states.empty()) return false;
  machine_ = &graph->Machine();
  slots_.resize(machine_->states.size());
  Reset();
  return true;
}

void Animator::Reset() {
  values_.assign(machine_->parameters.size(), Value::False);
  // A condition such as "!open" holds from the outset, and so has not become true.
  for (Slot& slot : slots_) slot.armed = false;
  // This must come before the initial values are set. With "open" among them, the state called by
  // "open" is armed while it is still false, then sees it become true and is entered on the first
  // advance.
  Rearm();
  for (const int parameter : machine_->initiallyTrue) values_[parameter] = Value::True;
  state_ = machine_->start;
  clip_ = nullptr;
  time_ = 0;
  changed_ = true;
  // Counts as an entry, so that a clip that switches its own object off is not carried on with
  // afterwards.
  ++entries_;
}

void Animator::SetBool(std::string_view name, bool value) { Set(name, value ? Value::True : Value::False); }
void Animator::SetTrigger(std::string_view name) { Set(name, Value::Triggered); }

void Animator::Set(std::string_view name, Value value) {
  if (!Bind()) return;
  // The old value is compared with the new one, and |= keeps an earlier change that has not been
  // looked at yet. Repeating a value is no change.
  if (const auto parameter = machine_->FindParameter(name))
    changed_ |= std::exchange(values_[*parameter], value) != value;
}

// A trigger that is still waiting counts as true here, whereas TrueBools leaves it out.
bool Animator::GetBool(std::string_view name) {
  const auto parameter = Bind() ? machine_->FindParameter(name) : std::nullopt;
  return parameter && values_[*parameter] != Value::False;
}

std::span<const std::string> Animator::Parameters() {
  return Bind() ? machine_->parameters : std::span<const std::string>{};
}

std::vector<std::string> Animator::TrueBools() {
  std::vector<std::string> names;
  const auto parameters = Parameters();
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (values_[i] == Value::True) names.push_back(parameters[i]);
  }
  return names;
}

StateInfo Animator::CurrentState() {
  if (!Bind()) return {};
  // Asks for the clip by state because clip_ is still null before the first entry. A clip of 2
  // seconds at speed 4 reports a length of 0.5; at speed 0 or below the plain length is given.
  const Clip& clip = ClipOf(state_);
  return {.name = machine_->states[state_].name,
          .length = speed > 0 ? clip.length / speed : clip.length,
          .loop = clip.loop,
          .normalizedTime = clip.length > 0 ? Clamp01(time_ / clip.length) : 1};
}

void Animator::Play(std::string_view state) {
  if (const auto found = Bind() ? machine_->FindState(state) : std::nullopt) Enter(*found);
}

void Animator::SetNormalizedTime(float normalizedTime) {
  if (!Bind()) return;
  // Nothing has been entered yet, so a step of no time enters the first state. A callback may have
  // reset the animator meanwhile, hence the second check.
  if (!clip_) Advance(0);
  if (!clip_) return;
  time_ = Clamp01(normalizedTime) * clip_->length;
  // Calls at exactly the new time count as passed. With calls at 0.5, 1 and 1.5 in a clip of 2
  // seconds, jumping to 0.5 gives time 1, and the next call is the one at 1.5.
  nextEvent_ = std::ranges::upper_bound(clip_->calls, time_, {}, &Clip::Call::time) - clip_->calls.begin();
  clip_->Show(time_);
}

void Animator::Advance(float seconds) {
  // A state entered here begins at time zero; this step's seconds are not added to it.
  if (!Bind() || FollowParameters()) return;
  if (!clip_) return Enter(state_);

  const auto& then = machine_->states[state_].then;
  // A loop with a successor runs once and moves on. A loop without length cannot repeat, as fmod
  // would divide by zero.
  const bool repeats = clip_->loop && clip_->length > 0 && !then;
  // A finished state without a successor rests: its tracks stop writing, so other code may change
  // those properties.
  if (!repeats && !then && time_ >= clip_->length && nextEvent_ == clip_->calls.size()) return;

  time_ += seconds;
  if (!SendEvents()) return;
  if (time_ + kRoundingAllowance >= clip_->length) {
    if (repeats) {
      // From 0.9 in a clip of 1 second, a step of 0.3 sends the remaining calls, wraps to 0.2 and
      // sends those up to there. The allowance can end a run slightly early, so the difference may
      // be negative and is held at zero.
      time_ = std::fmod(std::max(0.f, time_ - clip_->length), clip_->length);
      nextEvent_ = 0;
      if (!SendEvents()) return;
    } else {
      const unsigned entry = entries_;
      clip_->Show(time_ = clip_->length);
      // The last Show may itself have reset the animator, for instance through a track that
      // deactivates the object. Otherwise parameters have precedence over the written successor.
      if (entry == entries_ && !FollowParameters() && then) Enter(*then);
      return;
    }
  }
  clip_->Show(time_ + kRoundingAllowance);
}

/// False if one of the calls ended the state, or the animator.
bool Animator::SendEvents() {
  const unsigned entry = entries_;
  const Clip& clip = *clip_;
  while (nextEvent_ < clip.calls.size() && clip.calls[nextEvent_].time <= time_ + kRoundingAllowance) {
    // The index moves on before the call, because the call may enter another state, which sets the
    // index anew.
    clip.Send(clip.calls[nextEvent_++]);
    if (entry != entries_ || IsDestroyed()) return false;
  }
  return true;
}

bool Animator::FollowParameters() {
  if (!std::exchange(changed_, false)) return false;
  Rearm();
  // The state's own exits come first and need no arming: the first one whose condition holds is
  // taken.
  for (const auto& exit : machine_->states[state_].exits) {
    if (!Holds(exit.condition)) continue;
    Consume(exit.condition);
    Enter(exit.target);
    return true;
  }

  const auto called = StateCalledFor();
  if (!called) return false;
  Consume(machine_->states[*called].when);
  // A running loop is not restarted by its own condition. The condition is used up all the same,
  // and the parameters are looked at again next time, when another state may be the one called. A
  // state that does not loop does restart.
  if (*called == state_ && clip_ && clip_->loop) {
    changed_ = true;
    return false;
  }
  Enter(*called);
  return true;
}

// A state that names the current one as its origin beats one that can be entered from anywhere;
// among equals the lower number wins.
std::optional<int> Animator::StateCalledFor() const {
  std::optional<int> fromAnywhere;
  for (int i = 0; i < std::ssize(slots_); ++i) {
    const auto& state = machine_->states[i];
    if (!slots_[i].armed || !Holds(state.when)) continue;
    if (std::ranges::count(state.from, state_) > 0) return i;
    if (state.from.empty() && !fromAnywhere) fromAnywhere = i;
  }
  return fromAnywhere;
}

// Without alternatives this is false, so a state with a blank condition is never called by
// parameters.
bool Animator::Holds(const Condition& condition) const {
  return std::ranges::any_of(condition.alternatives, [this](const auto& terms) {
    return std::ranges::all_of(terms,
                               [this](auto term) { return (values_[term.parameter] != Value::False) == term.wanted; });
  });
}

void Animator::Consume(const Condition& condition) {
  // Every state with the same condition is disarmed, not just the one entered. If two attacks
  // share "attack" and the second comes from the first, one press then leads to the first only.
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (machine_->states[i].when == condition) slots_[i].armed = false;
  }
  // Triggers are cleared in all alternatives, even those that did not hold. Bools stay, so their
  // states remain disarmed until the condition is seen to be false.
  for (const auto& terms : condition.alternatives) {
    for (const auto term : terms) {
      if (values_[term.parameter] == Value::Triggered) values_[term.parameter] = Value::False;
    }
  }
  Rearm();
}

// Only arms, never disarms. It sees the values of this moment, so a bool that went off and on
// again since the last call goes unnoticed.
void Animator::Rearm() {
  for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i].armed = slots_[i].armed || !Holds(machine_->states[i].when);
}

// All fields are set before anything outside runs, since Show and the behaviour may enter a state
// themselves.
void Animator::Enter(int state) {
  const unsigned entry = ++entries_;
  state_ = state;
  clip_ = &ClipOf(state);
  time_ = 0;
  nextEvent_ = 0;
  // The same values can mean something else from here, as exits and origins depend on the current
  // state.
  changed_ = true;
  clip_->Rewind();
  clip_->Show(0);
  if (entry != entries_) return;

  if (const auto& behaviour = slots_[state].behaviour) {
    behaviour->OnStateEntered(*this, CurrentState());
    // A one-shot state clears its bool here, and must notice if it is set again before the next frame's turn.
    Rearm();
  }
  if (entry == entries_) SendEvents();
}

// Clips are built on first use and kept. The slots are not resized after binding, so clip_ stays
// good.
Clip& Animator::ClipOf(int state) {
  Slot& slot = slots_[state];
  if (slot.clip) return *slot.clip;
  const auto& described = machine_->states[state];
  slot.clip = std::make_unique<Clip>(object, described, sheet ? sheet : machine_->sheet, machine_->fps);
  if (!described.behaviour.empty()) {
    slot.behaviour = StateBehaviour::Create(described.behaviour);
    if (!slot.behaviour) Log::Error("{}: there is no state behaviour '{}'", object.Path(), described.behaviour);
  }
  return *slot.clip;
}

}  // namespace engine
