/*
 * Turns elapsed time into a frame number and writes that frame into a sprite field on the same
 * object. Play fetches the frames and rewinds, and OnUpdate then shows a frame, starts over or
 * finishes.
 */
#include "engine/graphics/VideoPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace engine {

Asset<Sprite>* FindSpriteField(const Object& object) {
  for (Component* component : object.Components()) {
    if (auto* field = component->FindField<Asset<Sprite>>("sprite")) return field;
  }
  return nullptr;
}

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
  type.Field("clip", &VideoPlayer::clip);
  type.Field("fps", &VideoPlayer::fps);
  type.Field("loop", &VideoPlayer::loop);
  type.Field("audioOutput", &VideoPlayer::audioOutput);
  type.Method("Play", &VideoPlayer::Play);
  type.Method("Stop", &VideoPlayer::Stop);
}

float VideoPlayer::Length() const { return clip.Get() ? clip->Sequence("frame").size() / fps : 0; }

void VideoPlayer::Play() {
  frames_ = clip.Get() ? clip->Sequence("frame") : std::vector<Asset<Sprite>>{};
  playing_ = true;
  time_ = 0;
  Show(0);
  if (audioOutput) audioOutput->Play();
}

void VideoPlayer::Stop() {
  // Does nothing once playback has ended by itself, so the sound may then run out.
  if (std::exchange(playing_, false) && audioOutput) audioOutput->Stop();
}

void VideoPlayer::OnUpdate() {
  if (!playing_) return;
  time_ += Time::Delta();
  const auto frame = static_cast<std::size_t>(time_ * fps);
  // With 16 frames at 8 fps, 1.9 s gives frame 15, and 2 s gives 16, which is past the end.
  if (frame < frames_.size()) {
    Show(frame);
  } else if (loop && !frames_.empty()) {
    Play();
  } else {
    // Cleared before the event, so that a listener can call Play again.
    playing_ = false;
    OnFinished();
  }
}

void VideoPlayer::Show(std::size_t frame) {
  Asset<Sprite>* field = FindSpriteField(object);
  if (field && frame < frames_.size()) *field = frames_[frame];
}

}  // namespace engine
