// The base of the train rides, which all play in one engine scene. A ride runs outside the intro, so the player may
// walk about the carriage, and ends by asking for the next story scene.
#pragma once

#include "scenes/SceneDirectorCommons.h"

namespace sorvane {

class SceneDirectorTrainsitionBase : public SceneDirectorCommons {
 protected:
  /// The engine scene need not be given.
  explicit SceneDirectorTrainsitionBase(SceneFacts sceneFacts);

  virtual Routine TrainsitionCutscene() = 0;
  /// How every ride begins: the player in the carriage, and the camera on him.
  Routine BoardAndFollowPlayer();
  /// How it ends: the player loses control, and the switch begins.
  void Alight(StorySceneId next, bool fadeOutAudio = true);

 private:
  Routine TrainsitionIntro0();
};

}  // namespace sorvane
