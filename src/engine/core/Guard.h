// The fence around every callback: an exception is logged and ends that callback alone.
#pragma once

#include <exception>

namespace engine {

class Tracked;

void LogFailure(const Tracked& culprit, const std::exception& error);

template <class F>
void Guarded(const Tracked& culprit, F&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    LogFailure(culprit, error);
  }
}

}  // namespace engine
