#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace tarnwick::log {

enum class Level { Debug, Warning, Error };

/// Debug lines are off until this switches them on; warnings and errors are always written.
void ShowDebug(bool shown);
bool ShowsDebug();
void Write(Level level, const std::string& line);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  if (ShowsDebug()) Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

/// The surroundings let us down (no sound card, a damaged save) and the game carries on.
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// Something was lost or is wrong. Tests and the content checks fail on any of these.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

using Sink = std::function<void(Level, const std::string&)>;

/// Sends the log to `sink` instead of the terminal for as long as it lives.
class Redirect {
 public:
  explicit Redirect(Sink sink);
  ~Redirect();
  Redirect(const Redirect&) = delete;
  Redirect& operator=(const Redirect&) = delete;

 private:
  Sink previous_;
};

}  // namespace tarnwick::log
