// Runs a piece of a test in a child process that is given a deadline, so that code which waits forever fails the test
// rather than hanging it.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

namespace engine {

/// The exit status of `body` run in a child process, or nothing if it did not end within `deadline` (then it is
/// killed).
inline std::optional<int> ExitStatusInChild(const std::function<int()>& body,
                                            std::chrono::milliseconds deadline = std::chrono::seconds(5)) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    int status = 99;
    try {
      status = body();
    } catch (...) {
    }
    _exit(status);
  }
  const auto end = std::chrono::steady_clock::now() + deadline;
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > end) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace engine
