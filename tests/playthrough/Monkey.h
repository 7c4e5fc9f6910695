// What impatient players do, and when.
#pragma once

#include <deque>
#include "playthrough/Player.h"

namespace sorvane::playthrough {

/// What the player has to do once a burst is over.
enum class Aftermath {
  /// The story is where it was.
  CarryOn,
  /// He may be anywhere, and anything may have happened.
  Improvise,
  /// The game has gone on from the automatic save.
  BeginAgain,
};

class Monkey {
 public:
  Monkey(Session& session, Hands& hands, Player& player, std::uint64_t seed)
      : session_(session), hands_(hands), player_(player), random_(seed) {}

  /// Deals the bursts out evenly among the scenes of an undisturbed run, each to any moment of its scene.
  void Plan(int bursts, const SceneLengths& lengths);
  /// The scene that is on begins, or begins again.
  void BeginScene();
  /// Runs the next burst if its moment has come, and leaves nothing held or open.
  Aftermath MisbehaveIfDue();
  RandomSource& Dice() { return random_; }

 private:
  struct Appointment {
    int frame;
    /// From that frame on it waits until something happens, which is when directors are easiest to trip.
    bool awaitsEvent;
  };
  /// Puts one of a device's buttons, sticks or fingers down or lets go of it.
  using Twitch = std::function<void(bool down)>;

  bool IsDue();
  Aftermath RunBurst();
  bool IsPlaying() const { return StorySceneIds::IsGameScene(session_.Scene()); }
  std::vector<Twitch> TwitchesOf(InputDevice device);
  void Mash(InputDevice device);

  void MashOwnDevice() { Mash(hands_.Device()); }
  void MashAnyDevice();
  void RunAbout();
  void FiddleWithCell();
  void FiddleWithPause();
  void LookAway();
  void Resize();
  void Unplug();
  void QuitAndContinue();
  void CloseAndContinue();

  Session& session_;
  Hands& hands_;
  Player& player_;
  RandomSource random_;
  std::map<StorySceneId, std::deque<Appointment>> plan_;
  StorySceneId scene_ = StorySceneId::None;
  /// The session's frame at which the scene began, moved on by what the bursts took.
  std::int64_t sceneStart_ = 0;
  std::size_t progressSeen_ = 0;
  bool busy_ = false;
};

}  // namespace sorvane::playthrough
