/*
 * Reads and sets the current world's clock, narrowing its double sums to float only on return.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace engine {

float Time::Delta() { return World::Current().clock.delta; }
float Time::Now() { return static_cast<float>(World::Current().clock.now); }
float Time::UnscaledNow() { return static_cast<float>(World::Current().clock.UnscaledNow()); }
std::int64_t Time::Frame() { return World::Current().clock.frame; }
float Time::Scale() { return World::Current().clock.scale; }
// A negative scale becomes 0, so game time cannot run backwards.
void Time::SetScale(float scale) { World::Current().clock.scale = std::max(scale, 0.f); }

std::chrono::system_clock::time_point Time::WallClock() {
  const World& world = World::Current();
  if (world.options.wallClock) return world.options.wallClock();
  using namespace std::chrono;
  // Without a host clock the date follows the frame count: frame 90 gives 90 * 1000 / 60 = 1500 ms
  // past midnight.
  return sys_days{January / 1 / 2030} + milliseconds(world.clock.frame * 1000 / kFramesPerSecond);
}

}  // namespace engine
