/*
 * Gives the train rides their common engine scene and their common start. The scene's intro is
 * requested under the engine scene's name, "Trainsition", and merely dispatches "Trainsition0",
 * which runs as an event of its own and plays the derived class's cutscene.
 */
#include "scenes/SceneDirectorTrainsitionBase.h"

#include "cameras/CameraManager.h"
#include "characters/PlayerController.h"

namespace sorvane {
namespace {

// Overwrites whatever engine scene the derived director gave.
SceneFacts OnTheTrain(SceneFacts facts) {
  facts.engineScene = "Trainsition";
  return facts;
}

}  // namespace

SceneDirectorTrainsitionBase::SceneDirectorTrainsitionBase(SceneFacts sceneFacts)
    : SceneDirectorCommons(OnTheTrain(std::move(sceneFacts))) {
  InstantEvent("Trainsition", [] { DispatchSceneEvent("Trainsition0"); });
  SceneEvent("Trainsition0", &SceneDirectorTrainsitionBase::TrainsitionIntro0);
}

Routine SceneDirectorTrainsitionBase::TrainsitionIntro0() {
  co_await NextFrame();
  co_await NextFrame();
  co_await TrainsitionCutscene();
}

Routine SceneDirectorTrainsitionBase::BoardAndFollowPlayer() {
  // Comes before the camera schedule, so that the camera skips to the player's new place.
  OpeningCutscene(NpcTarget(0), 0);
  co_await NextFrame();
  camera->BeginSchedule()
      .SkipToPlayer()
      .AndSimultaneously()
      .SkipToZoomLevel(ZoomLevel::Normal)
      .AndAfterwards()
      .FollowPlayer(true)
      .Execute();
}

void SceneDirectorTrainsitionBase::Alight(StorySceneId next, bool fadeOutAudio) {
  AddCutsceneMarker();
  player->Stop();
  StartSceneTransition(next, fadeOutAudio);
}

}  // namespace sorvane
