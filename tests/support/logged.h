#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/log.h"

namespace tarnwick {

/// Catches the log. An error that the test has not claimed by the end fails it.
class Logged {
 public:
  ~Logged() {
    for (const auto& line : errors_) ADD_FAILURE() << "logged: " << line;
  }

  /// Whether an error holding `part` was logged. Claims all that do.
  bool Error(const std::string& part) { return Claim(errors_, part); }
  bool Warning(const std::string& part) { return Claim(warnings_, part); }

 private:
  static bool Claim(std::vector<std::string>& lines, const std::string& part) {
    return std::erase_if(lines, [&](auto& line) { return line.find(part) != line.npos; }) > 0;
  }

  std::vector<std::string> errors_, warnings_;
  log::Redirect redirect_{[this](log::Level level, const std::string& line) {
    if (level == log::Level::Error) errors_.push_back(line);
    if (level == log::Level::Warning) warnings_.push_back(line);
  }};
};

}  // namespace tarnwick
