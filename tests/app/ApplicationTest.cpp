#include "app/Application.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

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

TEST(ApplicationTest, RefusesASecondGameOnTheDataFolderOfOneThatRuns) {
  const TemporaryFolder folder;
  const Options options{.dataDirectory = folder.path};
  const Surroundings surroundings{.programFolder = SORVANE_BUILD_DIR "/fixture-bundle"};
  std::array<int, 2> started{};
  ASSERT_EQ(pipe(started.data()), 0);
  const pid_t first = fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    try {
      const Application game(options, surroundings);
      if (write(started[1], "!", 1) == 1) pause();
    } catch (...) {
    }
    _exit(1);
  }
  close(started[1]);
  char signal = 0;
  const bool firstRuns = read(started[0], &signal, 1) == 1;
  close(started[0]);

  if (firstRuns) {
    try {
      const Application second(options, surroundings);
      ADD_FAILURE() << "a second game runs on the same data folder";
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(),
                  testing::AllOf(testing::HasSubstr("already"), testing::HasSubstr(folder.path.string())));
    }
  }
  kill(first, SIGKILL);
  waitpid(first, nullptr, 0);
  ASSERT_TRUE(firstRuns);
  EXPECT_NO_THROW(const Application third(options, surroundings)) << "a game that was killed keeps no one out";
}

}  // namespace
}  // namespace sorvane
