#include "base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/log.h"

namespace tarnwick {
namespace {

bool WriteAndSync(int file, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = write(file, contents.data(), contents.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) contents.remove_prefix(written);
  }
  return fsync(file) == 0;
}

/// A rename is on the disk only once its folder is.
void SyncFolder(const std::filesystem::path& folder) {
  const int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (file < 0) return;
  fsync(file);
  close(file);
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(path, ignored)) return std::nullopt;
  const std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream contents;
  contents << file.rdbuf();
  return std::move(contents).str();
}

bool ReplaceFile(const std::string& path, std::string_view contents) {
  const auto folder = std::filesystem::path(path).parent_path();
  std::error_code ignored;  // Opening the draft reports it.
  std::filesystem::create_directories(folder, ignored);

  const std::string draft = path + ".new";
  const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const bool saved =
      file >= 0 && WriteAndSync(file, contents) && rename(draft.c_str(), path.c_str()) == 0;
  if (!saved) log::Error("{}: cannot be saved: {}", path, std::strerror(errno));
  if (file >= 0) close(file);
  if (saved) {
    SyncFolder(folder);
  } else {
    unlink(draft.c_str());
  }
  return saved;
}

}  // namespace tarnwick
