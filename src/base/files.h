#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

/// The whole of a regular file, or nothing if it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Replaces `path` so that a crash or a full disk leaves either the old or the new contents.
/// Makes missing folders. Logs the reason and answers false if the old contents still stand.
bool ReplaceFile(const std::string& path, std::string_view contents);

}  // namespace tarnwick
