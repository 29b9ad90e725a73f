#include "base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "base/log.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

/// A draft is named `<file>.draft-` and this many letters or digits.
constexpr std::string_view kDraft = ".draft-";
constexpr size_t kDraftTail = 6;
/// A save takes a moment. A draft this old is what a game killed while saving left behind.
constexpr std::time_t kStaleSeconds = 3600;

std::string DraftTail() {
  static constexpr std::string_view kLetters =
      "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  thread_local std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<size_t> pick(0, kLetters.size() - 1);
  std::string tail(kDraftTail, ' ');
  for (char& letter : tail) letter = kLetters[pick(random)];
  return tail;
}

/// A file that nobody else has open: never one found in the way, nor what a link there names.
/// Answers -1 with errno set.
int OpenDraft(const std::string& path, std::string& draft) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    draft = path + std::string(kDraft) + DraftTail();
    const int file =
        open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (file >= 0 || errno != EEXIST) return file;
  }
  return -1;
}

bool IsDraftOf(std::string_view name, const std::string& file) {
  if (!name.starts_with(file) || !name.substr(file.size()).starts_with(kDraft)) return false;
  const std::string_view tail = name.substr(file.size() + kDraft.size());
  return tail.size() == kDraftTail &&
         std::ranges::all_of(tail, [](unsigned char letter) { return std::isalnum(letter); });
}

/// Only plain files of our own naming, and only once no save could still be writing them.
void ClearStaleDrafts(const fs::path& folder, const std::string& file) {
  std::error_code stop;
  for (fs::directory_iterator each(folder, stop), end; !stop && each != end; each.increment(stop)) {
    const fs::path& draft = each->path();
    struct stat found {};
    if (!IsDraftOf(draft.filename().native(), file) || lstat(draft.c_str(), &found) != 0) continue;
    if (S_ISREG(found.st_mode) && std::time(nullptr) - found.st_mtime > kStaleSeconds) {
      unlink(draft.c_str());
    }
  }
}

bool WriteAll(int file, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = write(file, contents.data(), contents.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) contents.remove_prefix(written);
  }
  return true;
}

/// A rename is on the disk only once its folder is.
bool SyncFolder(const fs::path& folder) {
  const int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (file < 0) return false;
  const bool synced = fsync(file) == 0;
  close(file);
  return synced;
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
  std::error_code ignored;
  if (!fs::is_regular_file(path, ignored)) return std::nullopt;
  const std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream contents;
  contents << file.rdbuf();
  return std::move(contents).str();
}

bool ReplaceFile(const std::string& path, std::string_view contents) {
  fs::path folder = fs::path(path).parent_path();
  if (folder.empty()) folder = ".";
  std::error_code ignored;  // Opening the draft reports it.
  fs::create_directories(folder, ignored);

  std::string draft;
  const int file = OpenDraft(path, draft);
  int error = file < 0 || !WriteAll(file, contents) || fsync(file) != 0 ? errno : 0;
  if (file >= 0 && close(file) != 0 && error == 0) error = errno;
  if (error == 0 && rename(draft.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    if (file >= 0) unlink(draft.c_str());
    log::Error("{}: cannot be saved: {}", path, std::strerror(error));
    return false;
  }
  if (!SyncFolder(folder)) {
    log::Error("{}: may not outlast a power cut: {}", path, std::strerror(errno));
    return false;
  }
  ClearStaleDrafts(folder, fs::path(path).filename().native());
  return true;
}

bool AppendFile(const std::string& path, std::string_view contents) {
  const int file = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (file < 0) return false;
  const bool written = WriteAll(file, contents);
  return close(file) == 0 && written;
}

}  // namespace tarnwick
