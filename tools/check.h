#pragma once

#include <string>

#include "engine/content/yaml.h"

// Parts of the content check. Each logs the faults it finds, or throws `ContentError`.

namespace tarnwick {

void CheckLevel(int level);
/// Reads every sound and picture whole, on `threads` threads.
void CheckMedia(int threads);
/// A text that the player will read, written at `source`.
void CheckWording(const std::string& text, const Yaml& source);

}  // namespace tarnwick
