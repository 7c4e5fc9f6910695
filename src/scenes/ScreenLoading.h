// The loading panel that shows during every story-scene switch.
#pragma once

#include "engine/graphics/Sprite.h"
#include "utility/Singletons.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

namespace sorvane {

class ScreenLoading : public PersistentSingleton<ScreenLoading> {
 public:
  static void Describe(Type<ScreenLoading>& type);

  // Read from the panel's own active flag, which Show sets, so no second state has to be kept in
  // step; false without a panel.
  bool sceneisLoading() const { return LoadingPanel && LoadingPanel->IsActiveSelf(); }
  void SetProgress(float fraction);
  void Show(bool shown);

  bool isPaused = false;

 private:
  void OnInstanceCreated() override;
  Routine Animate();

  Ref<Object> LoadingPanel;
  Ref<Slider> slider;
  Ref<Image> imgCharacter;
  std::vector<Asset<Sprite>> allSprites;
  // Seconds per sprite: at 0.1, ten sprites take about one second per cycle.
  float frameDelay = 0.1f;
  RoutineHandle runAnimation;
};

}  // namespace sorvane
