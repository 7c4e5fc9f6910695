/*
 * Ties a window to the world's frame cycle: in each cleanup phase it takes the window's events,
 * draws, and sleeps until the next frame is due.
 */
#include "game-support/Watching.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "persistence/SettingsManager.h"

namespace sorvane {

std::unique_ptr<Watching> Watching::FromEnvironment() {
  const char* size = std::getenv("SORVANE_WINDOW");
  Vec2i parsed;
  if (!size || std::sscanf(size, "%dx%d", &parsed.x, &parsed.y) != 2) return nullptr;
  return std::make_unique<Watching>(parsed);
}

Watching::Watching(Vec2i size) : window_({.title = "Sorvane", .size = size}) {
  // The callback holds this object's address, so the object must not be moved or destroyed while
  // the world still steps.
  World::Current().OnPhase(Phase::Cleanup, [this] { Frame(); });
}

void Watching::ShowEveryEffect() {
  const auto settings = SettingsManager::CurrentSettings();
  settings->video.particles = settings->video.reflections = settings->video.cameraSway = true;
  SettingsManager::TriggerVideoSettingsUpdate();
}

void Watching::Frame() {
  window_.PollEvents();
  window_.Draw();
  // Counted from the last due time and not from now, so late wake-ups do not add up.
  next_ += std::chrono::microseconds(1'000'000 / kFramesPerSecond);
  std::this_thread::sleep_until(next_);
}

}  // namespace sorvane
