#include "platform/folders.h"

#include <cstdlib>
#include <filesystem>

namespace tarnwick::folders {
namespace {

namespace fs = std::filesystem;

std::string UserFolder(const char* variable, const char* underHome) {
  const char* chosen = std::getenv(variable);
  if (chosen && *chosen == '/') return fs::path(chosen) / "tarnwick";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / underHome / "tarnwick";
}

}  // namespace

std::string Data() { return UserFolder("XDG_DATA_HOME", ".local/share"); }
std::string State() { return UserFolder("XDG_STATE_HOME", ".local/state"); }

std::vector<std::string> Assets(const std::string& chosen) {
  std::error_code ignored;
  const fs::path prefix = fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
  const fs::path shared = prefix / "share/tarnwick";
  const bool installed = fs::is_directory(shared / "assets", ignored);
  const std::string content = installed ? (shared / "assets").string() : SOURCE_ASSETS;
  return {chosen.empty() ? content : chosen, shared / "rendered"};
}

}  // namespace tarnwick::folders
