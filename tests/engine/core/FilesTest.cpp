#include "engine/core/Files.h"

#include <sys/wait.h>
#include <unistd.h>

#include "support/WorldTest.h"

namespace engine {
namespace {

TEST(FilesTest, TwoWritersOfOneFileNeitherFailNorLeaveAPartOfOne) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.path / "saveData";
  const std::string mine(200'000, 'm'), theirs(100'000, 't');
  constexpr int kWrites = 300;
  WriteFileAtomically(file, mine);
  const pid_t other = fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    try {
      for (int i = 0; i < kWrites; ++i) WriteFileAtomically(file, theirs);
    } catch (...) {
      _exit(1);
    }
    _exit(0);
  }
  for (int i = 0; i < kWrites; ++i) {
    try {
      WriteFileAtomically(file, mine);
    } catch (const std::system_error& error) {
      ADD_FAILURE() << error.what();
      break;
    }
    if (const std::string read = ReadWholeFile(file); read != mine && read != theirs) {
      ADD_FAILURE() << "read " << read.size() << " bytes";
      break;
    }
  }
  int status = 0;
  waitpid(other, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other writer failed";
}

TEST(FilesTest, AWriteKeepsThePermissionsOfTheFileItReplaces) {
  namespace fs = std::filesystem;
  const TemporaryFolder folder;
  const fs::path file = folder.path / "saveData", link = folder.path / "link";
  fs::create_symlink("saveData", link);
  const std::tuple<const char*, fs::path, fs::perms> cases[] = {
      {"its owner's alone", file, fs::perms::owner_read | fs::perms::owner_write},
      {"its group may read", file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read},
      {"written through a link", link, fs::perms::owner_read | fs::perms::owner_write},
  };
  for (const auto& [permissions, path, mode] : cases) {
    WriteFileAtomically(file, "old");
    fs::permissions(file, mode);
    WriteFileAtomically(path, "new");
    EXPECT_EQ(fs::status(file).permissions(), mode) << permissions;
    EXPECT_EQ(ReadWholeFile(file), "new") << permissions;
  }
}

}  // namespace
}  // namespace engine
