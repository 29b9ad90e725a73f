#pragma once

#include <set>
#include <string>

#include "base/service.h"

namespace tarnwick {

/// While it lives, notes every file that `Assets` finds, every place where it looked for one in
/// vain, and every name of a class or method that was asked of the registry, found or not. For
/// tools: not safe with worker threads.
struct FilesUsed : Service<FilesUsed> {
  std::set<std::string> paths, absent, names;
};

}  // namespace tarnwick
