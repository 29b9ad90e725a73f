/*
 * Writes the progress as a small JSON object and reads it back, giving nothing unless both numbers
 * are there as integers.
 */
#include "game/core/user_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace tarnwick {

std::optional<UserData> UserData::FromJson(const std::string& text) {
  // With exceptions off, bad text gives a discarded value, which contains no keys, so index
  // returns nothing.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  const auto index = [&](const char* key) -> std::optional<int> {
    if (!json.contains(key) || !json[key].is_number_integer()) return std::nullopt;
    // Clamping as a double comes before the cast, so a huge number cannot overflow int: 5000000000
    // gives 1000000, and -3 gives 0.
    return static_cast<int>(std::clamp(json[key].get<double>(), 0.0, 1e6));
  };
  const auto levelCur = index("levelCur"), levelNext = index("levelNext");
  if (!levelCur || !levelNext) return std::nullopt;
  return UserData{*levelCur, *levelNext};
}

std::string UserData::ToJson() const {
  return fmt::format(R"({{"levelCur":{},"levelNext":{}}})", levelCur, levelNext);
}

}  // namespace tarnwick
