#pragma once

#include <cstdint>
#include <ctime>
#include <deque>
#include <optional>
#include <string>

#include "base/service.h"

namespace tarnwick {

/// Appends events to a file, one JSON object a line. Nothing leaves the machine.
class Analytics : public Service<Analytics> {
 public:
  /// A file that would grow beyond this becomes "<path>.1", in place of the one before.
  static constexpr uintmax_t kMostBytes = uintmax_t{256} * 1024;

  /// With no path, nothing is written.
  explicit Analytics(std::string path = "") : path_(std::move(path)) {}

  void LogEvent(const std::string& name, std::time_t now);
  /// The names of the latest events, oldest first.
  const std::deque<std::string>& recent() const { return recent_; }

  bool collectionEnabled = false;
  std::string userId;
  /// An event after a longer silence begins a new session.
  int sessionTimeoutSeconds = 0;

 private:
  void Append(const std::string& line);

  std::string path_;
  std::deque<std::string> recent_;
  std::optional<std::time_t> lastEvent_;
  std::time_t sessionStart_ = 0;
};

}  // namespace tarnwick
