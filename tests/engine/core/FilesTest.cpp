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

}  // namespace
}  // namespace engine
