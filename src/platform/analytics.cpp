/*
 * Records event names in memory and, while there is a path, as JSON lines in a file that is
 * rotated by size.
 */
#include "platform/analytics.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/log.h"

namespace tarnwick {

void Analytics::LogEvent(const std::string& name, std::time_t now) {
  if (!collectionEnabled) return;
  // Compared before lastEvent_ moves on. With a timeout of 1800, a gap of 1800 seconds continues
  // the session and 1801 begins another.
  if (!lastEvent_ || now - *lastEvent_ > sessionTimeoutSeconds) sessionStart_ = now;
  lastEvent_ = now;

  constexpr size_t kMostRecent = 100;
  recent_.push_back(name);
  if (recent_.size() > kMostRecent) recent_.pop_front();

  if (path_.empty()) return;
  const nlohmann::json event{
      {"event", name}, {"time", now}, {"session", sessionStart_}, {"user", userId}};
  Append(event.dump() + "\n");
}

void Analytics::Append(const std::string& line) {
  namespace fs = std::filesystem;
  std::error_code ignored, absent, stuck;
  fs::create_directories(fs::path(path_).parent_path(), ignored);
  const uintmax_t size = fs::file_size(path_, absent);
  // For a missing file the size is only an error value, so `absent` must be tested first.
  if (!absent && size + line.size() > kMostBytes) fs::rename(path_, path_ + ".1", stuck);

  if (!stuck && AppendLine(path_, line)) return;
  log::Warning("{} cannot be written: {}; no more events are kept in this run", path_,
               stuck ? stuck.message() : std::strerror(errno));
  // LogEvent returns early on an empty path, so the warning is not repeated.
  path_.clear();
}

}  // namespace tarnwick
