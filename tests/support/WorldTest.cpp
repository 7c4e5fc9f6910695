/*
 * Builds the fixture from a temporary folder, a log capture and a world. They are made in that
 * order and destroyed in reverse, so the capture still hears what the world logs while it is torn
 * down, and the folder is removed last.
 */
#include "support/WorldTest.h"

#include <cstdlib>

#include "engine/Types.h"

namespace engine {
namespace {

std::filesystem::path MakeTemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "sorvane-test-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make a temporary folder");
  return name;
}

}  // namespace

TemporaryFolder::TemporaryFolder() : path(MakeTemporaryFolder()) {}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

LogCapture::LogCapture() {
  Log::OnEveryLine.Subscribe(this, [this](LogLevel level, std::string_view text) {
    (level == LogLevel::Info ? infos : problems_).emplace_back(text);
  });
}

LogCapture::~LogCapture() { EXPECT_THAT(problems_, testing::IsEmpty()) << "The log has unexpected warnings or errors"; }

WorldTest::WorldTest() : world({.dataDirectory = dataFolder.path}) { RegisterEngineTypes(); }

void WorldTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) world.Step();
}

bool WorldTest::StepUntil(const std::function<bool()>& condition, double limitSeconds) {
  // The condition is asked before each step, so one that already holds takes no frame, and once
  // more at the end, so the last step counts.
  for (int frame = 0; frame < limitSeconds * kFramesPerSecond && !condition(); ++frame) world.Step();
  return condition();
}

}  // namespace engine
