// Groups of sources under a tree of faders. Each group G exposes two parameters: "GVolume" in decibels, and
// "GMuffle", from 0 (clear) to 1 (as through a wall). Snapshots set them, unless a value was set by hand.
#pragma once

#include <map>
#include <optional>

#include "engine/core/Component.h"

namespace engine {

class AudioMixer : public Component {
 public:
  static constexpr float kSilentDecibels = -80;
  using Values = std::map<std::string, float, std::less<>>;

  static void Describe(Type<AudioMixer>& type);

  /// Each group's parent; empty for the root.
  std::map<std::string, std::string, std::less<>> groups;
  /// A parameter that a snapshot does not name has the start snapshot's value, or else 0.
  std::map<std::string, Values, std::less<>> snapshots;
  std::string startSnapshot = "Default";

  /// None if there is no such parameter.
  std::optional<float> GetFloat(std::string_view parameter) const;
  /// These answer false if there is no such parameter.
  bool SetFloat(std::string_view parameter, float value);
  /// Hands the parameter back to the snapshots.
  bool ClearFloat(std::string_view parameter);
  /// Glides there in unscaled time. An unknown snapshot is logged.
  void TransitionTo(std::string_view snapshot, float seconds);

  struct Effect {
    float gain = 1;
    float muffle = 0;
  };
  /// What the group and all above it do to a source.
  Effect EffectOf(std::string_view group) const;

 protected:
  void OnEnabled() override;

 private:
  bool Exposes(std::string_view parameter) const;
  float InSnapshot(std::string_view snapshot, std::string_view parameter) const;
  float FromSnapshots(std::string_view parameter) const;

  Values setByHand_;
  /// Where the running transition began.
  Values origin_;
  std::string target_;
  float transitionStart_ = 0;
  float transitionSeconds_ = 0;
};

}  // namespace engine
