#pragma once

#include <string>

#include "base/service.h"
#include "engine/core/random.h"

namespace tarnwick {

/// What the game may ask of, and tell, the program it runs in.
struct Application : Service<Application> {
  std::string systemLanguage = "English";
  int targetFrameRate = 60;
  bool quitRequested = false;
  /// A scene could not be loaded, and the program cannot go on without it.
  bool sceneFailed = false;
  /// For chance in the game's rules. Effects keep generators of their own.
  Random random;
};

}  // namespace tarnwick
