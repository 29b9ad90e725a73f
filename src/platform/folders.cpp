/*
 * Finds the folders for the game's saved files and its content, and lets one process at a time
 * claim a folder through a lock file in it.
 */
#include "platform/folders.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "base/log.h"

namespace tarnwick::folders {
namespace {

namespace fs = std::filesystem;

std::string UserFolder(const char* variable, const char* underHome) {
  const char* chosen = std::getenv(variable);
  // A relative value is passed over, as an empty one is. With HOME=/home/me and no variable set,
  // Data gives /home/me/.local/share/tarnwick.
  if (chosen && *chosen == '/') return fs::path(chosen) / "tarnwick";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / underHome / "tarnwick";
}

}  // namespace

std::string Data() { return UserFolder("XDG_DATA_HOME", ".local/share"); }
std::string State() { return UserFolder("XDG_STATE_HOME", ".local/state"); }

std::vector<std::string> Assets(const std::string& chosen) {
  std::error_code ignored;
  // Two steps up from the program: /opt/game/bin/tarnwick gives the prefix /opt/game.
  const fs::path prefix = fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
  const fs::path shared = prefix / "share/tarnwick";
  const bool installed = fs::is_directory(shared / "assets", ignored);
  const std::string content = installed ? (shared / "assets").string() : SOURCE_ASSETS;
  return {chosen.empty() ? content : chosen, shared / "rendered"};
}

Lock::Lock(const std::string& folder) {
  std::error_code ignored;  // Opening the lock reports it.
  fs::create_directories(folder, ignored);
  const std::string path = folder + "/lock";
  // O_CLOEXEC keeps the descriptor from programs started by this one, which could otherwise hold
  // the lock after the game has ended.
  file_ = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  // The kernel lets the lock go with the process, however it ends.
  if (file_ >= 0 && flock(file_, LOCK_EX | LOCK_NB) == 0) return;
  // Saved at once, because close may overwrite errno.
  const int error = errno;
  if (file_ >= 0) close(file_);
  // After a mere warning the object lives on, and its destructor must not close the descriptor a
  // second time.
  file_ = -1;
  if (error == EWOULDBLOCK) {
    throw std::runtime_error(fmt::format(
        "the game is already running with the progress in {}; only one can play at a time",
        folder));
  }
  log::Warning("{} cannot be locked: {}; a second game could save over this one", path,
               std::strerror(error));
}

Lock::~Lock() {
  if (file_ >= 0) close(file_);
}

}  // namespace tarnwick::folders
