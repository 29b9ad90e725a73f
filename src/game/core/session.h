#pragma once

#include "engine/engine.h"
#include "platform/platform.h"

namespace tarnwick {

/// One run of the game with no window, from the loading screen on. Whoever makes it drives its
/// frames.
struct Session {
  /// It is a new player's run, offline, and leaves nothing behind.
  explicit Session(const Engine::Options& options);

  Platform platform = Platform::Sealed();
  Engine engine;
};

}  // namespace tarnwick
