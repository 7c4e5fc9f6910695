// Stands in for a disk that has no room left.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace engine {

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
 public:
  FullDisk() : handlerBefore_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &limitBefore_);
    const rlimit tiny{100, limitBefore_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &limitBefore_);
    std::signal(SIGXFSZ, handlerBefore_);
  }

 private:
  void (*handlerBefore_)(int);
  rlimit limitBefore_{};
};

}  // namespace engine
