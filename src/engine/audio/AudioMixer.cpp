/*
 * Works out how loud and how muffled a group is, from values set by hand, snapshots and a glide
 * between them. GetFloat prefers the value set by hand and otherwise asks FromSnapshots, which
 * blends the stored origin with the target snapshot. EffectOf climbs from a group through its
 * parents and combines what GetFloat gives for each. The glide needs no update per frame, as it is
 * computed from the clock at each question.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr std::string_view kVolume = "Volume";
constexpr std::string_view kMuffle = "Muffle";

std::optional<float> Lookup(const AudioMixer::Values& values, std::string_view parameter) {
  const auto found = values.find(parameter);
  return found == values.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

void AudioMixer::Describe(Type<AudioMixer>& type) {
  type.Field("groups", &AudioMixer::groups);
  type.Field("snapshots", &AudioMixer::snapshots);
  type.Field("startSnapshot", &AudioMixer::startSnapshot);
}

void AudioMixer::OnEnabled() {
  Ref<AudioMixer>& current = Audio::Current().mixer_;
  // The first mixer enabled keeps the place; another gets it only if it is enabled while the Ref
  // is empty.
  if (!current) current = this;
}

bool AudioMixer::Exposes(std::string_view parameter) const {
  return std::ranges::any_of(std::array{kVolume, kMuffle}, [&](std::string_view suffix) {
    // "MusicVolume" is a parameter only if groups has "Music".
    return parameter.ends_with(suffix) && groups.contains(parameter.substr(0, parameter.size() - suffix.size()));
  });
}

float AudioMixer::InSnapshot(std::string_view snapshot, std::string_view parameter) const {
  for (const std::string_view name : {snapshot, std::string_view(startSnapshot)}) {
    const auto found = snapshots.find(name);
    if (found == snapshots.end()) continue;
    if (const auto value = Lookup(found->second, parameter)) return *value;
  }
  return 0;
}

float AudioMixer::FromSnapshots(std::string_view parameter) const {
  const float goal = InSnapshot(target_, parameter);
  // No time means the goal at once, and keeps the division below from zero.
  if (transitionSeconds_ <= 0) return goal;
  const float progress = (Time::UnscaledNow() - transitionStart_) / transitionSeconds_;
  // One second into a glide of four from -20 to 0, progress is 0.25 and the value -15. A parameter
  // without an origin sits at its goal.
  return Lerp(Lookup(origin_, parameter).value_or(goal), goal, progress);
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
  if (!Exposes(parameter)) return std::nullopt;
  const auto byHand = Lookup(setByHand_, parameter);
  return byHand ? *byHand : FromSnapshots(parameter);
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
  if (!Exposes(parameter)) return false;
  // Hides the snapshots' value without stopping a glide, which runs on beneath and shows again
  // after ClearFloat.
  setByHand_[std::string(parameter)] = value;
  return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
  setByHand_.erase(std::string(parameter));
  return Exposes(parameter);
}

void AudioMixer::TransitionTo(std::string_view snapshot, float seconds) {
  if (!snapshots.contains(snapshot)) return Log::Error("The mixer has no snapshot '{}'", snapshot);
  Values origin;
  for (const auto& [group, parent] : groups) {
    for (const std::string_view suffix : {kVolume, kMuffle}) {
      const std::string parameter = group + std::string(suffix);
      // Read while the old target and times still stand, which is why the values gather in a local
      // map first. A glide from 0 to -40 broken off halfway thus goes on from -20. Values set by
      // hand are left out.
      origin[parameter] = FromSnapshots(parameter);
    }
  }
  origin_ = std::move(origin);
  target_ = snapshot;
  transitionStart_ = Time::UnscaledNow();
  transitionSeconds_ = seconds;
}

AudioMixer::Effect AudioMixer::EffectOf(std::string_view group) const {
  Effect effect;
  auto each = groups.find(group);
  // Counted, so that a ring of parents cannot hang the game.
  for (std::size_t depth = 0; each != groups.end() && depth < groups.size(); ++depth) {
    // Dereferenced without a test, because each->first is a key of groups and so its parameters
    // exist.
    const float decibels = *GetFloat(each->first + std::string(kVolume));
    // Gains multiply up the tree: a group at -20 dB gives 0.1, and under a parent at -20 dB 0.01.
    // At kSilentDecibels or below the result is exactly 0. Muffling does not add up; the strongest
    // on the way counts.
    effect.gain *= decibels <= kSilentDecibels ? 0 : std::pow(10.f, decibels / 20);
    effect.muffle = std::max(effect.muffle, Clamp01(*GetFloat(each->first + std::string(kMuffle))));
    each = groups.find(each->second);
  }
  return effect;
}

}  // namespace engine
