#include "engine/routines/Waits.h"

#include "engine/core/World.h"

namespace engine {
namespace {

// Rounding must not turn a wait of a whole number of frames into one frame more.
constexpr double kTolerance = 1e-5;

}  // namespace

Seconds::Seconds(double seconds) : end_(World::Current().clock.now + seconds - kTolerance) {}

bool Seconds::IsOver() { return World::Current().clock.now >= end_; }

RealSeconds::RealSeconds(double seconds) : end_(World::Current().clock.UnscaledNow() + seconds - kTolerance) {}

bool RealSeconds::IsOver() { return World::Current().clock.UnscaledNow() >= end_; }

}  // namespace engine
