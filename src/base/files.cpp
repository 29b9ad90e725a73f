#include "base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <random>

#include "base/log.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

/// A draft is named `<file>.draft-<pid>-` and this many letters or digits. The pid tells whether
/// its writer still runs. Older versions named it without the pid.
constexpr std::string_view kDraft = ".draft-";
constexpr size_t kDraftTail = 6;
/// A save takes a moment. A draft this old is what a killed game left, whatever its pid says.
constexpr std::time_t kStaleSeconds = 3600;

/// Sets errno as the failing call would. Answers whether the call is to fail.
bool Injected(std::string_view call) {
  const int error = injectedFault ? injectedFault(call) : 0;
  if (error != 0) errno = error;
  return error != 0;
}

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
int OpenDraft(const std::string& path, mode_t mode, std::string& draft) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    draft = fmt::format("{}{}{}-{}", path, kDraft, getpid(), DraftTail());
    const int file =
        open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (file >= 0 || errno != EEXIST) return file;
  }
  return -1;
}

/// Whether `name` is a draft of `file` or of a file named after it, such as `file.previous`, and
/// then the pid of its writer, or 0 for an older name.
std::optional<pid_t> DraftWriter(std::string_view name, std::string_view file) {
  const size_t draft = name.rfind(kDraft);
  if (draft == name.npos) return {};
  const std::string_view of = name.substr(0, draft);
  if (!of.starts_with(file) || (of.size() > file.size() && of[file.size()] != '.')) return {};
  std::string_view rest = name.substr(draft + kDraft.size());
  pid_t writer = 0;
  const auto [end, fault] = std::from_chars(rest.data(), rest.data() + rest.size(), writer);
  if (fault == std::errc() && writer > 0 && end < rest.data() + rest.size() && *end == '-') {
    rest.remove_prefix(end + 1 - rest.data());
  } else {
    writer = 0;
  }
  const bool tail =
      rest.size() == kDraftTail &&
      std::ranges::all_of(rest, [](unsigned char letter) { return std::isalnum(letter); });
  return tail ? std::optional(writer) : std::nullopt;
}

bool WriteAll(int file, std::string_view contents) {
  if (Injected("write")) return false;
  while (!contents.empty()) {
    const ssize_t written = write(file, contents.data(), contents.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) contents.remove_prefix(written);
  }
  return true;
}

/// A rename is on the disk only once its folder is.
bool SyncFolder(const fs::path& folder) {
  if (Injected("sync folder")) return false;
  const int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (file < 0) return false;
  const bool synced = fsync(file) == 0;
  close(file);
  return synced;
}

fs::path FolderOf(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  return folder.empty() ? "." : folder;
}

/// Writes `contents` beside `path`, ready to be put in its place, and answers the draft's name
/// or logs why not. A replaced file keeps its mode.
std::optional<std::string> WriteDraft(const std::string& path, std::string_view contents,
                                      mode_t mode) {
  const fs::path folder = FolderOf(path);
  std::error_code made;
  if (Injected("make folder")) made.assign(errno, std::generic_category());
  if (!made) fs::create_directories(folder, made);
  if (made) {
    log::Error("{}: cannot be saved: its folder {} cannot be made: {}", path, folder.native(),
               made.message());
    return {};
  }
  struct stat before {};
  const bool replacing = lstat(path.c_str(), &before) == 0 && S_ISREG(before.st_mode);
  std::string draft;
  const int file = OpenDraft(path, mode, draft);
  int error = file < 0 ? errno : 0;
  if (error == 0 && replacing && fchmod(file, before.st_mode & 07777) != 0) error = errno;
  if (error == 0 && (!WriteAll(file, contents) || fsync(file) != 0)) error = errno;
  if (file >= 0 && close(file) != 0 && error == 0) error = errno;
  if (error == 0) return draft;
  if (file >= 0) unlink(draft.c_str());
  log::Error("{}: cannot be saved: {}", path, std::strerror(error));
  return {};
}

/// Once the new name is in its folder, the file is saved; a folder that cannot be synced only
/// means a power cut might yet undo it, which is worth a warning and no more.
void SyncAfterRename(const std::string& path) {
  if (!SyncFolder(FolderOf(path))) {
    log::Warning("{}: saved, but a power cut soon may undo it: its folder cannot be synced: {}",
                 path, std::strerror(errno));
  }
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
  int ignored = 0;
  return ReadFile(path, ignored);
}

std::optional<std::string> ReadFile(const std::string& path, int& error) {
  const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);  // No wait on a pipe.
  struct stat found {};
  error = file < 0                   ? errno
          : fstat(file, &found) != 0 ? errno
          : !S_ISREG(found.st_mode)  ? EISDIR
                                     : 0;
  std::string contents;
  for (char chunk[65536]; error == 0;) {
    const ssize_t got = Injected("read") ? -1 : read(file, chunk, sizeof chunk);
    if (got == 0) break;
    if (got > 0) contents.append(chunk, got);
    if (got < 0 && errno != EINTR) error = errno;
  }
  if (file >= 0) close(file);
  return error == 0 ? std::optional(std::move(contents)) : std::nullopt;
}

bool ReplaceFile(const std::string& path, std::string_view contents, mode_t mode) {
  const auto draft = WriteDraft(path, contents, mode);
  if (!draft) return false;
  if (rename(draft->c_str(), path.c_str()) != 0) {
    log::Error("{}: cannot be saved: {}", path, std::strerror(errno));
    unlink(draft->c_str());
    return false;
  }
  SyncAfterRename(path);
  ClearDrafts(path);
  return true;
}

bool AddFile(const std::string& path, std::string_view contents, mode_t mode) {
  const auto draft = WriteDraft(path, contents, mode);
  if (!draft) return false;
  // Unlike a rename, a link never takes the place of a file already there.
  const bool added = link(draft->c_str(), path.c_str()) == 0;
  if (!added) log::Error("{}: cannot be saved: {}", path, std::strerror(errno));
  unlink(draft->c_str());
  if (added) SyncAfterRename(path);
  return added;
}

bool AppendLine(const std::string& path, std::string_view line) {
  const int file = open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (file < 0) return false;
  // Lines end where the last newline does; what follows it is a line cut short.
  struct stat found {};
  off_t end = fstat(file, &found) == 0 ? found.st_size : 0;
  for (char last = 0; end > 0 && pread(file, &last, 1, end - 1) == 1 && last != '\n';) --end;
  bool written = (end == found.st_size || ftruncate(file, end) == 0) && WriteAll(file, line);
  const int error = errno;
  if (!written && ftruncate(file, end) != 0) log::Error("{}: a line is left cut short", path);
  written = close(file) == 0 && written;
  if (!written) errno = error;
  return written;
}

void ClearDrafts(const std::string& path) {
  const fs::path folder = FolderOf(path);
  const std::string file = fs::path(path).filename().native();
  std::error_code stop;
  for (fs::directory_iterator each(folder, stop), end; !stop && each != end; each.increment(stop)) {
    const fs::path& draft = each->path();
    const auto writer = DraftWriter(draft.filename().native(), file);
    struct stat found {};
    if (!writer || lstat(draft.c_str(), &found) != 0 || !S_ISREG(found.st_mode)) continue;
    const bool gone = *writer > 0 && kill(*writer, 0) != 0 && errno == ESRCH;
    if (gone || std::time(nullptr) - found.st_mtime > kStaleSeconds) unlink(draft.c_str());
  }
}

}  // namespace tarnwick
