/*
 * Checks that replacing a file is all or nothing when two processes write it at once, that the
 * file's permissions survive, and that a refused change of mode does not stop the write. The first
 * and last tests use a child process, which reports back through its exit status.
 */
#include "engine/core/Files.h"

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>

#include "support/InChild.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

TEST(FilesTest, TwoWritersOfOneFileNeitherFailNorLeaveAPartOfOne) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.path / "saveData";
  // Different letters and lengths make any mixture or cut-off part differ from both.
  const std::string mine(200'000, 'm'), theirs(100'000, 't');
  constexpr int kWrites = 300;
  WriteFileAtomically(file, mine);
  const pid_t other = fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    try {
      for (int i = 0; i < kWrites; ++i) WriteFileAtomically(file, theirs);
    } catch (...) {
      // The child leaves without running destructors, so it does not delete the folder that the
      // parent is still using.
      _exit(1);
    }
    _exit(0);
  }
  for (int i = 0; i < kWrites; ++i) {
    try {
      WriteFileAtomically(file, mine);
    } catch (const std::system_error& error) {
      ADD_FAILURE() << error.what();
      // Leaves only the loop, so that the child is still waited for before the folder goes.
      break;
    }
    // The other process may have written since, so either text is right as long as it is whole.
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
  // The target is relative and is looked up beside the link, which leads to the file in the same
  // folder.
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
    // Asks the file itself even when the write went through the link, so replacing the link with a
    // new file would be noticed.
    EXPECT_EQ(fs::status(file).permissions(), mode) << permissions;
    EXPECT_EQ(ReadWholeFile(file), "new") << permissions;
  }
}

/// From now on the system refuses every change of a file's mode to this process, as a file system without Unix modes
/// (a memory card, a network share) does. Answers whether it could be set up.
bool RefuseEveryChmod() {
#if defined(__x86_64__)
  constexpr std::uint32_t kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
  constexpr std::uint32_t kArchitecture = AUDIT_ARCH_AARCH64;
#else
  // Without a known architecture nothing is set up, and the test that needs it is skipped.
  return false;
#endif
  // The filter first compares the architecture, since the numbers of system calls differ between
  // them, and lets a foreign one through. Then it answers fchmod with EPERM and allows every other
  // call.
  sock_filter program[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArchitecture, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_fchmod, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog filter{.len = std::size(program), .filter = program};
  // The order matters: without special rights, the kernel accepts a filter only from a process
  // that has given up gaining new ones.
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

TEST(FilesTest, AFileSystemThatRefusesToChangeModesStillTakesTheBytesAndKeepsTheModeItMadeTheFileWith) {
  namespace fs = std::filesystem;
  const TemporaryFolder folder;
  const fs::path file = folder.path / "saveData";
  WriteFileAtomically(file, "old");
  const fs::perms ownersAlone = fs::perms::owner_read | fs::perms::owner_write;
  // Done before the child starts, while modes can still be changed.
  fs::permissions(file, ownersAlone);
  // The values become exit statuses, and the message at the end quotes them by number, so the
  // order must match it.
  enum Outcome { kWritten, kCannotRefuse, kFailed, kOldBytes, kNotLogged, kOpenToOthers };
  // A filter cannot be taken off again, so it is put on a child and the test process keeps its
  // rights.
  const auto outcome = ExitStatusInChild([&] {
    if (!RefuseEveryChmod()) return kCannotRefuse;
    LogCapture log;
    try {
      WriteFileAtomically(file, "new");
    } catch (const std::system_error& error) {
      std::fprintf(stderr, "%s\n", error.what());
      return kFailed;
    }
    const auto problems = log.TakeProblems();
    if (ReadWholeFile(file) != "new") return kOldBytes;
    // With no change of mode possible, the new file must have been created with these permissions.
    if (fs::status(file).permissions() != ownersAlone) return kOpenToOthers;
    // Exactly one problem is expected, and it has to name the file.
    return problems.size() == 1 && problems[0].find(file.string()) != std::string::npos ? kWritten : kNotLogged;
  });
  if (outcome == kCannotRefuse) GTEST_SKIP() << "the system cannot be made to refuse a change of mode here";
  EXPECT_EQ(outcome, kWritten) << "failed 2, old bytes 3, nothing logged 4, open to others 5";
}

}  // namespace
}  // namespace engine
