// Clouds that drift across the windows of a facade, and the limit on cloud layers in the sky.
#pragma once

#include "scenes/SceneHandlerEventObserver.h"
#include "scenes/SpawnerSettings.h"

namespace sorvane {

class Clouds : public Component {
 public:
  float FSpeed = 0;
  float FDespawnPosition = 0;

 private:
  void OnUpdate() override { object.Translate(Rotated({FSpeed * Time::Delta(), 0}, object.Rotation())); }
};

/// Scrolls two cloud sprites, end to end, through its object's SpriteMask.
class CloudReflectionSpawner : public SceneHandlerEventObserver {
 public:
  static void Describe(Type<CloudReflectionSpawner>& type);

  /// Of the clouds there are, and of those to come.
  void SetAlpha(float newAlpha);

  Asset<TemplatesSettings> templatesSettings;

 private:
  void OnEngineSceneLoaded0(SceneBindings& bindings) override;
  void OnUpdate() override;
  Ref<Clouds> Spawn(Vec2 position);
  Ref<Clouds> SpawnBehind(const Clouds& leader) { return Spawn(leader.Position() - Vec2(fCloudsWidth, 0)); }

  Ref<Clouds> cloudsReflection, secondCloudsReflection;
  float fCloudsWidth = 0;
  float fDespawnPosition = 0;
  float alpha = 1;
};

/// Leaves one of the farthest particle layers under the object "Clouds".
class CloudLayerLimiter : public Component {
  void OnCreated() override;
  void OnStarted() override { Limit(); }
  static void Limit();
};

}  // namespace sorvane
