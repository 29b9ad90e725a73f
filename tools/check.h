#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/content/yaml.h"

// Parts of the content check. Each logs the faults it finds, or throws `ContentError`.

namespace tarnwick {

struct EnumsRead;
struct NamesUsed;

void CheckLevel(int level);
/// The girl's and the searcher's actions that a level names must each show a picture.
void CheckCharacterActions(const EnumsRead& read);
/// Warns of animator states that nothing leads to, and of the registered methods of classes that
/// content uses that nothing names.
void WarnUnreached(const NamesUsed& used);
/// Reads every sound and picture whole, on `threads` threads.
void CheckMedia(int threads);
/// The line, counted from 1, on which `at` stands in `text`.
inline long LineAt(std::string_view text, size_t at) {
  return 1 + std::ranges::count(text.substr(0, at), '\n');
}
/// A text that the player will read, written at `source`.
void CheckWording(const std::string& text, const Yaml& source);

}  // namespace tarnwick
