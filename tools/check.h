#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/content/yaml.h"

// Parts of the content check. Each logs the faults it finds, or throws `ContentError`.

namespace tarnwick {

void CheckLevel(int level);
/// Reads every sound and picture whole, on `threads` threads.
void CheckMedia(int threads);
/// The line, counted from 1, on which `at` stands in `text`.
inline long LineAt(std::string_view text, size_t at) {
  return 1 + std::ranges::count(text.substr(0, at), '\n');
}
/// A text that the player will read, written at `source`.
void CheckWording(const std::string& text, const Yaml& source);

}  // namespace tarnwick
