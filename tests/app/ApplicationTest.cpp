#include "app/Application.h"

#include "engine/assets/Scenes.h"
#include "engine/host/HeadlessHost.h"
#include "support/WorldTest.h"

namespace sorvane {
namespace {

TEST(ApplicationTest, RefusesToRunWithoutItsArchives) {
  const TemporaryFolder folder;
  EXPECT_THROW(Application({.dataDirectory = folder.path}, {.programFolder = folder.path}), std::runtime_error);
}

TEST(ApplicationTest, StartsHeadlessAndLooksTheSameEveryTime) {
  const auto picture = [] {
    const TemporaryFolder folder;
    Application game({.dataDirectory = folder.path}, {.programFolder = SORVANE_BUILD_DIR "/fixture-bundle"});
    HeadlessHost host({640, 360});
    game.Start();
    host.Step(10 * kFramesPerSecond);
    EXPECT_EQ(Scenes::Current().ActiveName(), "Profile Selection");
    return host.Picture();
  };
  EXPECT_TRUE(std::ranges::equal(picture().Pixels(), picture().Pixels()));
}

}  // namespace
}  // namespace sorvane
