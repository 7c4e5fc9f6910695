// What one state of a graph does to one object: its frames, tracks and events, resolved for that object.
#pragma once

#include "engine/animation/StateMachine.h"
#include "engine/animation/Track.h"

namespace engine {

class Clip {
 public:
  struct Call {
    float time;
    std::string text;
  };

  /// Logs what it cannot resolve, and does without it.
  Clip(Object& object, const StateMachine::State& state, const Asset<SpriteSheet>& sheet, float defaultFps);

  /// Makes the next Show write the sprite even if the frame is the same.
  void Rewind() { shown_.reset(); }
  void Show(float time);
  void Send(const Call& call) const;

  float length = 0;
  bool loop = false;
  /// In order of time.
  std::vector<Call> calls;

 private:
  void FindFrames(const StateMachine::State& state, const Asset<SpriteSheet>& sheet);
  void ReadEvents(const AnimatorState& written);

  Object& object_;
  std::vector<Asset<Sprite>> frames_;
  float fps_;
  std::optional<std::size_t> shown_;
  /// The field that takes the frames, good while its component lives.
  Asset<Sprite>* spriteField_ = nullptr;
  Ref<Component> spriteOwner_;
  std::vector<Track> tracks_;
};

}  // namespace engine
