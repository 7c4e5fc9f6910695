// A second game on the same data folder, in a process of its own that holds nothing of this one's: forked before this
// process makes a world, it does one step at each word that it is sent and answers each with a letter.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <utility>

namespace engine {

class ForkedGame {
 public:
  /// `run` reads the words from its first descriptor and writes the answers to its second; the child has no other
  /// descriptor of this process open, so neither its locks nor anything else.
  explicit ForkedGame(const std::function<void(int words, int answers)>& run) {
    std::array<int, 2> toChild{}, fromChild{};
    if (pipe(toChild.data()) != 0 || pipe(fromChild.data()) != 0) return;
    process_ = fork();
    if (process_ == 0) {
      for (int fd = 3; fd < 1024; ++fd) {
        if (fd != toChild[0] && fd != fromChild[1]) close(fd);
      }
      try {
        run(toChild[0], fromChild[1]);
      } catch (...) {
      }
      _exit(0);
    }
    close(toChild[0]);
    close(fromChild[1]);
    words_ = toChild[1];
    answers_ = fromChild[0];
  }
  ForkedGame(const ForkedGame&) = delete;
  ForkedGame& operator=(const ForkedGame&) = delete;
  ~ForkedGame() { Kill(); }

  void Kill() {
    if (words_ >= 0) close(std::exchange(words_, -1));
    if (answers_ >= 0) close(std::exchange(answers_, -1));
    if (process_ > 0) {
      kill(process_, SIGKILL);
      waitpid(std::exchange(process_, -1), nullptr, 0);
    }
  }

  pid_t Process() const { return process_; }

  /// The letter that answers the word; nothing if none comes within `wait`.
  std::optional<char> Ask(std::span<const std::byte> word, std::chrono::milliseconds wait) const {
    if (write(words_, word.data(), word.size()) != static_cast<ssize_t>(word.size())) return std::nullopt;
    pollfd answer{.fd = answers_, .events = POLLIN};
    char letter = 0;
    if (poll(&answer, 1, static_cast<int>(wait.count())) != 1 || read(answers_, &letter, 1) != 1) return std::nullopt;
    return letter;
  }

 private:
  pid_t process_ = -1;
  int words_ = -1, answers_ = -1;
};

}  // namespace engine
