#pragma once

#include <optional>
#include <string>

namespace tarnwick {

/// The player's progress, in level indexes counted from 0.
struct UserData {
  /// Nothing if the text is not such a record.
  static std::optional<UserData> FromJson(const std::string& text);
  std::string ToJson() const;

  /// The highest level won.
  int levelCur = 0;
  /// The next to play, and the last that is unlocked.
  int levelNext = 0;
};

}  // namespace tarnwick
