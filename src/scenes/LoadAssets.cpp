/*
 * Loads a scene's content and shows the progress as text and on a slider. LoadScene starts the
 * loading routine, whose callbacks deliver the download size and the progress. Each progress
 * report passes through ShowStatus, which picks the text from the network state and restarts the
 * load when a lost connection is back.
 */
#include "scenes/LoadAssets.h"

#include "engine/core/Format.h"
#include "engine/host/Platform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "utility/ContentAssetHelper.h"

namespace sorvane {

void LoadAssets::Describe(Type<LoadAssets>& type) {
  type.Field("sceneRef", &LoadAssets::sceneRef);
  type.Field("slider", &LoadAssets::slider);
  type.Field("downloadingText", &LoadAssets::downloadingText);
  type.Field("loading", &LoadAssets::loading);
  type.Field("downloading", &LoadAssets::downloading);
  type.Field("failed", &LoadAssets::failed);
}

void LoadAssets::LoadScene() {
  StartRoutine(ContentAssetHelper::LoadSceneAsync(
      sceneRef, SceneMode::Single, false, {}, [this](float p) { GotPercentage(p); },
      [this](std::string size) { totalDownloadSize = std::move(size); }));
}

void LoadAssets::GotPercentage(float p) {
  percentage = p;
  Log::Info("{}", p);
  if (downloadingText) ShowStatus(p);
  if (slider) slider->SetValue(p);
}

void LoadAssets::ShowStatus(float& p) {
  // Only values strictly between 0 and 1 count as a running download.
  const bool edge = p == 0 || p == 1;
  const bool reachable = Platform::Current().reachability() != NetworkReachability::NotReachable;

  if (reachable && !edge) {
    downloadingText->text = Format(downloading, totalDownloadSize, FormatValue(p * 100, "N3"));
    isDownloading = true;
  } else if (reachable) {
    downloadingText->text = loading;
    if (!std::exchange(isDisconnected, false)) return;
    // Also ends a waiting ShowNoInternet, which could otherwise put the failure text over the new
    // attempt.
    StopAllRoutines();
    LoadScene();
  } else if (isDownloading) {
    isDisconnected = true;
    downloadingText->text = failed;
    // p is a reference, so the caller's slider drops to 0 too, while percentage keeps the reported
    // value.
    p = 0;
  } else if (edge && !isDisconnected) {
    downloadingText->text = loading;
    // Marks the loss, so that further reports start no second timer and the next reachable 0 or 1
    // reloads.
    isDisconnected = true;
    StartRoutine(ShowNoInternet());
  }
}

Routine LoadAssets::ShowNoInternet() {
  co_await RealSeconds(5);
  // Progress made during the wait leaves the text alone.
  if (percentage == 0) downloadingText->text = failed;
}

}  // namespace sorvane
