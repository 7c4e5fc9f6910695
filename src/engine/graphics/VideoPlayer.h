// Plays a sequence of frames on the sprite renderer or image of its object, with an optional sound beside it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/graphics/Sprite.h"

namespace engine {

class AudioSource;

/// The "sprite" field of whichever component of the object has one; null if none has.
Asset<Sprite>* FindSpriteField(const Object& object);

class VideoPlayer : public Component {
 public:
  static void Describe(Type<VideoPlayer>& type);

  /// From the beginning.
  void Play();
  void Stop();
  bool IsPlaying() const { return playing_; }
  float Length() const;

  Event<> OnFinished;

  /// Its frames are "frame.0", "frame.1" and so on.
  Asset<SpriteSheet> clip;
  float fps = 8;
  bool loop = false;
  Ref<AudioSource> audioOutput;

 private:
  void OnUpdate() override;
  void OnDisabled() override { Stop(); }
  void Show(std::size_t frame);

  std::vector<Asset<Sprite>> frames_;
  bool playing_ = false;
  float time_ = 0;
};

}  // namespace engine
