/*
 * Gives each extra its own walking and running speed when it is created and, unless the layer is
 * locked, sorts its sprite anew every frame by its height.
 */
#include "characters/Extra.h"

#include "engine/graphics/SpriteRenderer.h"

namespace sorvane {

void Extra::Describe(Type<Extra>& type) {
  type.Base<Character>();
  type.Field("currentLevel", &Extra::currentLevel);
  type.Field("lockRenderLayer", &Extra::lockRenderLayer);
  type.Field("randomizeMovementSpeeds", &Extra::randomizeMovementSpeeds);
  type.Field("minWalkingSpeed", &Extra::minWalkingSpeed);
  type.Field("maxWalkingSpeed", &Extra::maxWalkingSpeed);
  type.Field("minRunningSpeed", &Extra::minRunningSpeed);
  type.Field("maxRunningSpeed", &Extra::maxRunningSpeed);
}

void Extra::OnCreated() {
  sprite = Get<SpriteRenderer>();
  // The sprite is fetched before this return, because OnUpdate needs it whether or not the speeds
  // are random.
  if (!randomizeMovementSpeeds) return;
  walkingSpeed = Random::Range(minWalkingSpeed, maxWalkingSpeed);
  runningSpeed = Random::Range(minRunningSpeed, maxRunningSpeed);
}

void Extra::OnUpdate() {
  if (!lockRenderLayer) sprite->sortingOrder = SortingOrderAt(Position().y);
}

}  // namespace sorvane
