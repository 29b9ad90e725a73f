#pragma once

#include <functional>
#include <map>
#include <string>

namespace tarnwick::fuzz {

/// Takes one input after another. It may log what it likes about them, and throws only if the game
/// broke a promise. Some keep a session, so only one can exist at a time.
using Target = std::function<void(const std::string& input)>;

/// How to make each, by the name of its folder in tests/fixtures/fuzz.
const std::map<std::string, Target (*)()>& Targets();

}  // namespace tarnwick::fuzz
