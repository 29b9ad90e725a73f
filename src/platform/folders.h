#pragma once

#include <string>
#include <vector>

namespace tarnwick::folders {

/// Where progress and settings are kept: $XDG_DATA_HOME/tarnwick.
std::string Data();
/// Where files that may be lost without harm are kept: $XDG_STATE_HOME/tarnwick.
std::string State();
/// The game's content, or `chosen` in its place, then the pictures rendered by the build.
std::vector<std::string> Assets(const std::string& chosen = "");

}  // namespace tarnwick::folders
