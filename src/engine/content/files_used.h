#pragma once

#include <set>
#include <string>

#include "base/service.h"

namespace tarnwick {

/// While it lives, notes every file that `Assets` finds. For tools: not safe with worker threads.
struct FilesUsed : Service<FilesUsed> {
  std::set<std::string> paths;
};

}  // namespace tarnwick
