/*
 * Keeps one random source for each world.
 */
#include "utility/Utils.h"

namespace sorvane::Utils {

RandomSource& Random::R() {
  struct Shared {
    // Inverting the seed's bits gives this stream another start than the plain seed would.
    RandomSource source{~World::Current().options.seed};
  };
  return PerWorld<Shared>().source;
}

}  // namespace sorvane::Utils
