/*
 * Writes each line under one mutex, to the redirected sink if one is set and otherwise to a
 * coloured logger on stderr, made when first needed.
 */
#include "base/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <mutex>
#include <utility>

namespace tarnwick::log {
namespace {

std::atomic<bool> debugShown = false;
std::mutex sinkMutex;
Sink redirected;

spdlog::logger& Terminal() {
  static const auto logger = [] {
    auto made = spdlog::stderr_color_mt("tarnwick");
    made->set_pattern("%^%l%$: %v");
    made->set_level(spdlog::level::debug);
    return made;
  }();
  return *logger;
}

}  // namespace

void ShowDebug(bool shown) { debugShown = shown; }
bool ShowsDebug() { return debugShown; }

void Write(Level level, const std::string& line) {
  const std::lock_guard lock(sinkMutex);
  // The sink runs with the mutex held, so one that logs or makes a Redirect would lock it a second
  // time.
  if (redirected) return redirected(level, line);
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::warn,
                                                   spdlog::level::err};
  Terminal().log(kLevels[static_cast<int>(level)], line);
}

// Redirects nest: each puts back the sink it found, so they must end in the reverse order of their
// making.
Redirect::Redirect(Sink sink) {
  const std::lock_guard lock(sinkMutex);
  previous_ = std::exchange(redirected, std::move(sink));
}

Redirect::~Redirect() {
  const std::lock_guard lock(sinkMutex);
  redirected = std::move(previous_);
}

}  // namespace tarnwick::log
