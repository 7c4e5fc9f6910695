// The layer that covers the world with a drawn cutscene or the trailer. It is inactive at all other times.
#pragma once

#include "Game.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class Animator;
class AudioSource;
class VideoPlayer;
}  // namespace engine

namespace sorvane {

class Swaying;

class CutsceneScreen : public Component {
 public:
  static void Describe(Type<CutsceneScreen>& type);

  /// The id is a trigger of the cutscene animator.
  void StartCutscene(std::string_view cutsceneID);
  void PlayPostDemoTrailer();
  void EndCutscene();

 private:
  void Cover();
  const Asset<AudioClip>& TrailerSound() const;

  Ref<Swaying> swaying;
  Ref<Animator> cutsceneAnim;
  Ref<VideoPlayer> video;
  Ref<AudioSource> as_trailer_audio;
  Asset<AudioClip> ac_trailer_EN, ac_trailer_DE, ac_trailer_ZH;
};

}  // namespace sorvane
