/*
 * Shows an animated panel from the start of a story-scene switch until the new scene is loaded.
 * Two SceneHandler events drive Show, which toggles the panel and starts or stops Animate.
 * Progress comes separately, through SetProgress.
 */
#include "scenes/ScreenLoading.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "scenes/SceneHandler.h"
#include "ui/Pause.h"

namespace sorvane {

void ScreenLoading::Describe(Type<ScreenLoading>& type) {
  type.Field("LoadingPanel", &ScreenLoading::LoadingPanel);
  type.Field("slider", &ScreenLoading::slider);
  type.Field("imgCharacter", &ScreenLoading::imgCharacter);
  type.Field("allSprites", &ScreenLoading::allSprites);
  type.Field("frameDelay", &ScreenLoading::frameDelay);
}

void ScreenLoading::OnInstanceCreated() {
  SceneHandler::OnBeforeSwitchingScene.Subscribe(this, [this](StorySceneId, StorySceneId) { Show(true); });
  SceneHandler::OnStorySceneLoaded.Subscribe(this, [this](ISceneDirector&) { Show(false); });
  Pause::OnGamePauseStateChanged.Subscribe(this, [this](bool paused) { isPaused = paused; });
}

void ScreenLoading::SetProgress(float fraction) {
  if (slider) slider->SetValue(fraction);
}

void ScreenLoading::Show(bool shown) {
  if (!LoadingPanel) return;
  LoadingPanel->SetActive(shown);
  // Stopping first keeps a repeated Show(true) from running two animations on the same image.
  runAnimation.Stop();
  if (shown) runAnimation = StartRoutine(Animate());
}

Routine ScreenLoading::Animate() {
  // Loops until Show stops it; with no sprites it ends at once and leaves the image as it is.
  while (!allSprites.empty()) {
    for (const auto& frame : allSprites) {
      imgCharacter->sprite = frame;
      co_await Seconds(frameDelay);
    }
  }
}

}  // namespace sorvane
