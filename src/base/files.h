#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

/// The whole of a regular file, or nothing if it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);
/// The same, with why not in `error`: ENOENT for a file that is not there.
std::optional<std::string> ReadFile(const std::string& path, int& error);

/// Replaces `path` so that a crash or a full disk leaves either the old or the new contents.
/// Makes missing folders, follows no link it finds and keeps the mode of the file it replaces; a
/// new file gets `mode`, less the umask. Logs the reason and answers false unless the new contents
/// are in place; a folder that cannot be synced after the rename is only warned of, since the file
/// is new by then. Clears old drafts that a killed game left.
bool ReplaceFile(const std::string& path, std::string_view contents, mode_t mode = 0644);

/// Makes `path` with all of `contents` or not at all, and never over a file already there.
bool AddFile(const std::string& path, std::string_view contents, mode_t mode = 0644);

/// Adds one whole line to the end of `path`, making it if need be. A line cut short, by a failure
/// now or by a run killed while writing, is taken back. A link in its place is not followed.
/// Answers false with errno set.
bool AppendLine(const std::string& path, std::string_view line);

/// Removes the drafts of `path`, and of the files named after it such as `path.previous`, whose
/// writer has gone: a game killed while saving leaves them.
void ClearDrafts(const std::string& path);

/// For tests of a failing disk: asked before each "read", "write", "make folder" and "sync folder"
/// of the calls above, it answers the errno that the call is to fail with, or 0.
inline std::function<int(std::string_view call)> injectedFault;

}  // namespace tarnwick
