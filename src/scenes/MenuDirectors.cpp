/*
 * Each director hands its scene's facts to the base and registers its steps in the constructor,
 * before any service is found. The intro is registered under the same text as engineScene, because
 * SceneDirectorBase::OnCreated looks for a step of that id and warns when there is none. The
 * intros use camera, audio and the other services, so they can run only after Load has filled
 * them.
 */
#include "scenes/MenuDirectors.h"

#include "audio/AtmoManager.h"
#include "audio/AudioManager.h"
#include "cameras/CameraManager.h"
#include "scenes/LevelSectionManager.h"

namespace sorvane {
namespace {

constexpr char kStringIdGoesHere[] = "use a lsref from scenes-info.xml";

}  // namespace

SceneDirector_ProfileSelection::SceneDirector_ProfileSelection()
    : SceneDirectorCommons({.id = StorySceneId::ProfileSelection, .engineScene = "Profile Selection"}) {
  SceneEvent("Profile Selection", &SceneDirector_ProfileSelection::SceneIntro);
}

Routine SceneDirector_ProfileSelection::SceneIntro() {
  camera->BeginSchedule().SkipToPosition({0, 0}).AndSimultaneously().SkipToZoomLevel(ZoomLevel::Normal).Execute();
  // The first thing a player meets should not be silence.
  audio->PlayWithIntro(Channel::Music1, Mx().ac_mx_main_menu_intro, Mx().ac_mx_main_menu_loop);
  // With no co_await in the body, this is what makes the function a coroutine and gives the caller
  // its Routine.
  co_return;
}

SceneDirector_MainMenu::SceneDirector_MainMenu()
    : SceneDirectorBase({.id = StorySceneId::MainMenu, .engineScene = "MainMenu"}) {
  SceneEvent("MainMenu", &SceneDirector_MainMenu::SceneIntro);
}

Routine SceneDirector_MainMenu::SceneIntro() {
  camera->BeginSchedule().SkipToPosition(0).AndSimultaneously().SkipToZoomLevel(ZoomLevel::Wide).Execute();
  audio->PlayWithIntro(Channel::Music1, Mx().ac_mx_main_menu_intro, Mx().ac_mx_main_menu_loop);
  co_return;
}

// Leaves the id at its default, StorySceneId::None, and uses one placeholder for three string ids.
// A director copied from this needs its own values, and has to change engineScene and the id of
// its intro together.
SceneDirector_Template::SceneDirector_Template()
    : SceneDirectorCommons({.engineScene = "I-5_Canal",
                            .name = kStringIdGoesHere,
                            .place = kStringIdGoesHere,
                            .date = kStringIdGoesHere,
                            .timeOfDay = TimeOfDay::Underground}) {
  SceneEvent("I-5_Canal", &SceneDirector_Template::SceneIntro);
  InstantEvent("AnotherSceneEventForDemonstration", [] {});
  Gate("example-ID", [] { return 1; });
}

Routine SceneDirector_Template::SceneIntro() {
  OpeningCutscene(NpcTarget(0), 0);
  camera->BeginSchedule().SkipToPlayer().AndAfterwards().FollowPlayer(true).Execute();
  levelSectionManager->SetSpecificSingleSectionActive(0);
  // Not awaited, so the intro goes on while the train comes in. The 12 only says that there are
  // passengers: SpawnIncomingTrain turns it into a maximum of 3.
  SpawnIncomingTrain(0, 0, 12, true);
  StartRoutine(ParallelCamera());
  // The name has to be that of an object in the scene, since the result is used at once.
  atmoManager->SetSpecificAtmoZone(FindObject("your-atmo-name-here")->Get<Atmo>());
  co_await NextFrame();
}

Routine SceneDirector_Template::ParallelCamera() {
  camera->BeginSchedule().SkipToPosition(0).AndAfterwards().PanSmoothWithDuration(1, 11.5f).Execute();
  // Nothing awaits the schedule above, so the ten seconds count from its start and not from its
  // end.
  co_await Seconds(10);
  camera->FollowPlayer();
}

SceneDirector_TrainsitionTemplate::SceneDirector_TrainsitionTemplate()
    : SceneDirectorTrainsitionBase({.name = kStringIdGoesHere, .place = kStringIdGoesHere, .date = kStringIdGoesHere}) {
}

Routine SceneDirector_TrainsitionTemplate::TrainsitionCutscene() {
  OpeningCutscene(NpcTarget(0), 0);
  co_await NextFrame();
  camera->BeginSchedule().SkipToPlayer().AndAfterwards().FollowPlayer(true).Execute();
  StartSceneTransition(StorySceneId::I5, true);
  co_await NextFrame();
}

}  // namespace sorvane
