// A nameless member of the crowd.
#pragma once

#include "characters/Character.h"

namespace engine {
class SpriteRenderer;
}

namespace sorvane {

class Extra : public Character {
 public:
  static void Describe(Type<Extra>& type);

  /// Floors count from 1 at the top.
  int currentLevel = 1;
  /// While false, the sprite's sorting order follows the extra's height.
  bool lockRenderLayer = false;
  bool CreatedBySpawner = false;

 private:
  void OnCreated() override;
  void OnUpdate() override;

  bool randomizeMovementSpeeds = true;
  float minWalkingSpeed = 0.8f, maxWalkingSpeed = 1.3f;
  float minRunningSpeed = 4.8f, maxRunningSpeed = 6.2f;
  Ref<SpriteRenderer> sprite;
};

}  // namespace sorvane
