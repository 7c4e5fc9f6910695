/*
 * Draws come from the current world's one generator, so an extra draw shifts every later result.
 */
#include "engine/core/Random.h"

#include "engine/core/World.h"

namespace engine {

float Random::Value() { return World::Current().random.Value(); }
float Random::Range(float min, float max) { return World::Current().random.Range(min, max); }
int Random::Range(int min, int max) { return World::Current().random.Range(min, max); }

}  // namespace engine
