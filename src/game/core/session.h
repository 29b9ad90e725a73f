#pragma once

#include <string>

#include "engine/engine.h"
#include "platform/preferences.h"

namespace tarnwick {

/// One run of the game with no window, from the loading screen on. Whoever makes it drives its
/// frames.
struct Session {
  /// With no `preferencesPath` it is a new player's run that leaves nothing behind.
  explicit Session(const Engine::Options& options, const std::string& preferencesPath = "");

  Preferences preferences;
  Engine engine;
};

}  // namespace tarnwick
