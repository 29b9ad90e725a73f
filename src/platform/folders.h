#pragma once

#include <string>
#include <vector>

namespace tarnwick::folders {

/// Where progress and settings are kept: $XDG_DATA_HOME/tarnwick.
std::string Data();
/// Where files that may be lost without harm are kept: $XDG_STATE_HOME/tarnwick.
std::string State();
/// The game's content, or `chosen` in its place, then the pictures rendered by the build.
std::vector<std::string> Assets(const std::string& chosen = "");

/// Keeps a folder to this process while it lives, so that two games never save over each other.
/// Throws, saying so, if another process keeps it. Where no lock can be had the game plays on
/// unguarded, with a warning.
class Lock {
 public:
  Lock() = default;
  explicit Lock(const std::string& folder);
  ~Lock();
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

 private:
  int file_ = -1;
};

}  // namespace tarnwick::folders
