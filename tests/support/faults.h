#pragma once

#include <sys/resource.h>

#include <climits>
#include <csignal>
#include <string>

#include "base/files.h"

namespace tarnwick {

/// While it lives, no file of this process can grow past `room` bytes: writes beyond fail as on
/// a full disk, and one that straddles the limit is cut short.
class DiskFull {
 public:
  explicit DiskFull(rlim_t room = 0) {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit limit{room, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~DiskFull() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, signal_);
  }
  DiskFull(const DiskFull&) = delete;
  DiskFull& operator=(const DiskFull&) = delete;

 private:
  rlimit before_{};
  // The signal would end the process; ignored, the write reports it instead.
  void (*signal_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// While it lives, the calls named `call` fail with `error`, from the `from`th, counted from 0, to
/// before the `until`th.
class Fault {
 public:
  Fault(std::string call, int error, int from = 0, int until = INT_MAX) {
    injectedFault = [this, call = std::move(call), error, from, until](std::string_view asked) {
      if (asked != call) return 0;
      const int count = count_++;
      return count >= from && count < until ? error : 0;
    };
  }
  ~Fault() { injectedFault = nullptr; }
  Fault(const Fault&) = delete;
  Fault& operator=(const Fault&) = delete;

 private:
  int count_ = 0;
};

}  // namespace tarnwick
