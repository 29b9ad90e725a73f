#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

/// The whole of a regular file, or nothing if it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Replaces `path` so that a crash or a full disk leaves either the old or the new contents.
/// Makes missing folders, and follows no link it finds. Logs the reason and answers false unless
/// the new contents are sure to be on the disk. Clears old drafts that a killed game left.
bool ReplaceFile(const std::string& path, std::string_view contents);

/// Adds to the end of `path`, making it if need be. A link in its place is not followed.
bool AppendFile(const std::string& path, std::string_view contents);

}  // namespace tarnwick
