/*
 * Builds games on temporary data folders and checks when the constructor refuses, what it says,
 * and what it leaves on the disk. Most tests never call Start, because the refusals, the locks and
 * the clearing of leftovers all belong to construction. Where a game could hang or has to be
 * killed, it runs in a forked child, and the parent judges it by an exit status or by a byte sent
 * through a pipe.
 */
#include "app/Application.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/assets/Scenes.h"
#include "engine/core/Files.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/Platform.h"
#include "support/InChild.h"
#include "support/WorldTest.h"

namespace sorvane {
namespace {

TEST(ApplicationTest, RefusesToRunWithoutItsArchives) {
  const TemporaryFolder folder;
  EXPECT_THROW(Application({.dataDirectory = folder.path}, {.programFolder = folder.path}), std::runtime_error);
}

TEST(ApplicationTest, StartsHeadlessAndLooksTheSameEveryTime) {
  // Each call plays a whole game on a new folder, so nothing the first one stored can change the
  // second one's picture. The lambda returns by value, which lets the picture outlive its host.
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

TEST(ApplicationTest, DebugSettingsThatNoFileOfSwitchesCouldBeAreRefusedAtOnceWithOneClearError) {
  const TemporaryFolder folder;
  const std::filesystem::path huge = folder.path / "huge.xml";
  // The stream is a temporary that closes at the end of this statement, so the character is on the
  // disk before the file is stretched to 80 MiB (83,886,080 bytes).
  std::ofstream(huge).put('<');
  std::filesystem::resize_file(huge, std::uintmax_t(80) << 20);
  for (const auto& [file, why] : std::vector<std::pair<std::filesystem::path, std::string>>{
           {"/dev/zero", "is no regular file"}, {huge, "is larger than"}}) {
    // In a child, so that one read without end fails the test rather than filling the memory.
    const auto status = ExitStatusInChild(
        [&] {
          try {
            Application game({.dataDirectory = folder.path / "data", .debugSettings = file},
                             {.programFolder = SORVANE_BUILD_DIR "/fixture-bundle"});
          } catch (const std::runtime_error& error) {
            const std::string text = error.what();
            // The error has to name the file and give the expected reason. With either one absent
            // the child ends with 2, and with no error at all it ends with 1.
            return text.find(file.string()) != std::string::npos && text.find(why) != std::string::npos ? 0 : 2;
          }
          return 1;
        },
        std::chrono::seconds(10));
    // A child stopped by the time limit gives an empty status, which is unequal to 0 and so fails
    // here too.
    EXPECT_EQ(status, 0) << file << ": 1 read whole, 2 another error, nothing still reading after ten seconds";
  }
}

/// A game on `options` in a child process, which runs until this ends.
class GameInChild {
 public:
  GameInChild(const Options& options, const Surroundings& surroundings) {
    std::array<int, 2> started{};
    // Without a pipe nothing is forked: process_ stays -1, Runs() is false and Stop() does
    // nothing.
    if (pipe(started.data()) != 0) return;
    process_ = fork();
    if (process_ == 0) {
      try {
        const Application game(options, surroundings);
        // The byte goes out only once the constructor has returned, so the parent never takes a
        // game for running too early. The pause then keeps the game, and with it its locks, alive
        // until a signal comes.
        if (write(started[1], "!", 1) == 1) pause();
      } catch (...) {
      }
      // Leaves without unwinding into the test, whose copies of the parent's objects would
      // otherwise clean up in the child as well, the temporary folder among them.
      _exit(1);
    }
    // The parent has to give up its own write end first. Otherwise the read below would wait
    // forever on a child that ended without writing, since the pipe would never report its end.
    close(started[1]);
    char signal = 0;
    runs_ = process_ > 0 && read(started[0], &signal, 1) == 1;
    close(started[0]);
  }
  // A copy would kill and reap the same process a second time.
  GameInChild(const GameInChild&) = delete;
  GameInChild& operator=(const GameInChild&) = delete;
  ~GameInChild() { Stop(); }

  // Tells whether the game came up, not whether it is alive now: the answer stays true after
  // Stop().
  bool Runs() const { return runs_; }

  void Stop() {
    // The guard matters beyond a repeated call, as kill() with -1 signals every process it may
    // reach.
    if (process_ <= 0) return;
    // SIGKILL runs no destructors, so the game ends as in a crash. Waiting for it means that its
    // locks are released by the time Stop() returns.
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
    process_ = -1;
  }

 private:
  pid_t process_ = -1;
  bool runs_ = false;
};

const Surroundings kFixture{.programFolder = SORVANE_BUILD_DIR "/fixture-bundle"};

TEST(ApplicationTest, RefusesASecondGameOnTheDataFolderOfOneThatRuns) {
  const TemporaryFolder folder;
  const Options options{.dataDirectory = folder.path};
  GameInChild first(options, kFixture);

  if (first.Runs()) {
    try {
      const Application second(options, kFixture);
      ADD_FAILURE() << "a second game runs on the same data folder";
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(),
                  testing::AllOf(testing::HasSubstr("already"), testing::HasSubstr(folder.path.string())));
    }
  }
  first.Stop();
  ASSERT_TRUE(first.Runs());
  EXPECT_NO_THROW(const Application third(options, kFixture)) << "a game that was killed keeps no one out";
}

TEST(ApplicationTest, RefusesASecondGameThatReachesTheSameSavegamesByALink) {
  namespace fs = std::filesystem;
  // Each layout gets the running game's folder and the one the second game is given, and makes
  // both lead to the same container by a different link.
  const std::pair<const char*, std::function<void(const fs::path&, const fs::path&)>> layouts[] = {
      {"its savegame folder is a link",
       [](const fs::path& first, const fs::path& second) {
         fs::create_directories(second);
         fs::create_directory_symlink(first / "Sorvane", second / "Sorvane");
       }},
      {"its container is a link",
       [](const fs::path&, const fs::path& second) {
         fs::create_directories(second / "Sorvane");
         // The target is resolved from the folder that holds the link, so two steps up from
         // second/Sorvane is the temporary folder. The link dangles until first/Sorvane/saveData
         // exists.
         fs::create_symlink("../../first/Sorvane/saveData", second / "Sorvane/saveData");
       }},
      {"the whole data folder is a link",
       [](const fs::path& first, const fs::path& second) { fs::create_directory_symlink(first, second); }},
  };
  for (const auto& [layout, make] : layouts) {
    const TemporaryFolder folder;
    const fs::path first = folder.path / "first", second = folder.path / "second";
    fs::create_directories(first / "Sorvane");
    make(first, second);
    // Declared after the folder, so the game is killed before its files are removed.
    const GameInChild running({.dataDirectory = first}, kFixture);
    ASSERT_TRUE(running.Runs()) << layout;
    try {
      const Application game({.dataDirectory = second}, kFixture);
      ADD_FAILURE() << "a second game writes the same savegames when " << layout;
    } catch (const std::runtime_error& error) {
      // The message must name the path this game was given, not the one the running game uses.
      EXPECT_THAT(error.what(), testing::AllOf(testing::HasSubstr("already"), testing::HasSubstr(second.string())))
          << layout;
    }
  }
}

TEST(ApplicationTest, AGameIsNotKeptOutByItselfWhereItsSavegamesLieInTheDataFolder) {
  const TemporaryFolder folder;
  // The link makes Sorvane/instance.lock and instance.lock one and the same file, so a game that
  // locks both places meets its own lock.
  std::filesystem::create_directory_symlink(".", folder.path / "Sorvane");
  EXPECT_NO_THROW(const Application game({.dataDirectory = folder.path}, kFixture));
}

TEST(ApplicationTest, RefusesAtOnceALockFileThatIsNoRegularFile) {
  namespace fs = std::filesystem;
  const std::pair<const char*, std::function<void(const fs::path&)>> oddities[] = {
      {"a folder", [](const fs::path& lock) { fs::create_directories(lock); }},
      {"a pipe", [](const fs::path& lock) { mkfifo(lock.c_str(), 0644); }},
      {"a link to a pipe",
       [](const fs::path& lock) {
         mkfifo((lock.parent_path() / "pipe").c_str(), 0644);
         fs::create_symlink("pipe", lock);
       }},
      {"a socket",
       [](const fs::path& lock) {
         sockaddr_un address{.sun_family = AF_UNIX};
         // At most one byte less than the array is copied, so the zero that ends the path stays. A
         // longer path would be cut and bound elsewhere, which the check for the lock below would
         // notice.
         lock.string().copy(address.sun_path, sizeof address.sun_path - 1);
         const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
         bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
         // Closing the socket leaves its entry in the folder, which is what the game has to meet.
         close(socket);
       }},
      {"a link to itself", [](const fs::path& lock) { fs::create_symlink(lock.filename(), lock); }},
  };
  for (const auto& [oddity, make] : oddities) {
    const TemporaryFolder folder;
    const fs::path lock = folder.path / "instance.lock";
    make(lock);
    // Looks at the link itself, because following the one that points to itself would fail.
    ASSERT_TRUE(fs::exists(fs::symlink_status(lock))) << oddity;
    const auto status = ExitStatusInChild([&] {
      try {
        const Application game({.dataDirectory = folder.path}, kFixture);
      } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        return message.find(lock.string()) != std::string::npos &&
                       message.find("not a regular file") != std::string::npos
                   ? 0
                   : 2;
      }
      return 1;
    });
    if (!status) {
      ADD_FAILURE() << "the game waits when the lock file is " << oddity;
      continue;
    }
    EXPECT_EQ(*status, 0) << (*status == 1 ? "the game runs when the lock file is " : "another message when it is ")
                          << oddity;
  }
}

TEST(ApplicationTest, RemovesWhatGamesStoppedWhileSavingLeftAndNothingElse) {
  namespace fs = std::filesystem;
  const TemporaryFolder folder;
  const fs::path savegames = folder.path / "Sorvane";
  fs::create_directories(savegames / "saveData.9.tmp");
  // Near misses that must stay: no number, a number with a letter in it, another ending, another
  // name. The folder saveData.9.tmp has a fitting name but is no file, and stays too.
  const std::vector<std::string> others = {"saveData",        "saveData.tmp",          "saveData.12a.tmp",
                                           "saveData.1.tmp2", "saveData.unreadable-1", "other.5.tmp"};
  for (const auto& name : others) WriteFileAtomically(savegames / name, "kept");
  for (const char* name : {"saveData.123.tmp", "saveData.4567.tmp"}) WriteFileAtomically(savegames / name, "left");
  WriteFileAtomically(folder.path / "preferences.json.321.tmp", "left");
  WriteFileAtomically(folder.path / "preferences.json.tmp", "kept");
  {
    // Building and ending a game is enough to clear the leftovers; it is never started.
    const Application game({.dataDirectory = folder.path}, kFixture);
  }
  const auto remaining = [](const fs::path& in) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(in)) {
      // The game makes its own lock files in these folders, so they are left out of the
      // comparison.
      if (entry.path().filename() != "instance.lock") names.push_back(entry.path().filename().string());
    }
    return names;
  };
  std::vector<std::string> expected = others;
  expected.push_back("saveData.9.tmp");
  EXPECT_THAT(remaining(savegames), testing::UnorderedElementsAreArray(expected));
  EXPECT_THAT(remaining(folder.path), testing::UnorderedElementsAre("Sorvane", "preferences.json.tmp"));
}

TEST(ApplicationTest, TheLockFollowsALinkOnlyToAFile) {
  namespace fs = std::filesystem;
  const TemporaryFolder folder, devices;
  fs::create_directories(folder.path / "Sorvane");
  // As the zero device would be, in a folder of the system that the game must not write to.
  mkfifo((devices.path / "pipe").c_str(), 0644);
  fs::create_symlink(devices.path / "pipe", folder.path / "Sorvane/saveData");
  const GameInChild running({.dataDirectory = folder.path}, kFixture);
  ASSERT_TRUE(running.Runs());
  EXPECT_FALSE(fs::exists(devices.path / "instance.lock")) << "a lock beside the device";
  EXPECT_TRUE(fs::exists(folder.path / "Sorvane/instance.lock"));

  // Once the link is set aside, a second game on another path to the same savegames is still kept out.
  fs::rename(folder.path / "Sorvane/saveData", folder.path / "Sorvane/saveData.unreadable-1");
  fs::create_directories(devices.path / "second");
  // The second data folder has no lock of its own yet, so only the lock within the shared Sorvane
  // folder can refuse this game.
  fs::create_directory_symlink(folder.path / "Sorvane", devices.path / "second/Sorvane");
  EXPECT_THROW(Application({.dataDirectory = devices.path / "second"}, kFixture), DataFolderRefused);
}

TEST(ApplicationTest, ASaveIntoAFolderWhoseLockIsGoneTakesTheLockAgainOrWritesNothing) {
  namespace fs = std::filesystem;
  const TemporaryFolder folder;
  const fs::path data = folder.path / "data";
  const Application game({.dataDirectory = data}, kFixture);
  const auto save = [] { return Preferences::Current().Save(); };
  ASSERT_TRUE(save());

  // A second game is kept out by a lock of its own process as by one of another.
  fs::remove_all(data);
  // The lock taken at the start belongs to a file that is gone and says nothing about a new one at
  // the same path. The save therefore has to make the folder and lock it afresh.
  ASSERT_TRUE(save());
  EXPECT_THROW(DataDirectoryLock{data}, DataDirectoryRefused) << "a second game got in after the folder was made again";

  fs::remove_all(data);
  {
    // Held only to the end of this block, so that the last save finds the folder free.
    const DataDirectoryLock second(data);
    EXPECT_FALSE(save()) << "written where another game holds the folder";
    EXPECT_FALSE(fs::exists(data / "preferences.json"));
  }
  EXPECT_TRUE(save()) << "the folder is free again";
}

}  // namespace
}  // namespace sorvane
