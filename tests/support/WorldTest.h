// The fixture for tests that need a world: a fresh one, with its own data folder and its log collected.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace engine {

/// A folder that goes with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path path;
};

/// Collects the log. Warnings and errors that the test has not taken fail it.
class LogCapture : public Tracked {
 public:
  LogCapture();
  ~LogCapture() override;

  /// The warnings and errors since the last call.
  std::vector<std::string> TakeProblems() { return std::exchange(problems_, {}); }

  std::vector<std::string> infos;

 private:
  std::vector<std::string> problems_;
};

class WorldTest : public testing::Test {
 protected:
  WorldTest();

  void Step(int frames = 1);
  void StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds * kFramesPerSecond))); }
  /// Steps until the condition holds; false if it does not within the limit.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double limitSeconds = 60);

  /// A T on a new object of its own.
  template <class T>
  Ref<T> Spawn(Object* parent = nullptr) {
    return Object::Create(std::string(TypeName<T>()), parent).Add<T>();
  }

  TemporaryFolder dataFolder;
  LogCapture log;
  World world;
};

}  // namespace engine
