#pragma once

#include <cmath>

#include "engine/content/assets.h"
#include "engine/content/loader.h"
#include "engine/engine.h"
#include "platform/folders.h"
#include "support/logged.h"

namespace tarnwick {

/// An engine on the virtual clock, with the game's content at hand and no scene loaded.
class EngineTest : public testing::Test {
 protected:
  /// Builds and shows the objects that `yaml` describes.
  Object& Spawn(const std::string& yaml) {
    Assets::Get().Provide("spawned", yaml);
    return Instantiate("spawned");
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame();
  }
  void Pass(double seconds) {
    Frames(static_cast<int>(std::lround(seconds / Engine::kFrameSeconds)));
  }

  Logged logged;
  Engine engine{{folders::Assets()}};
};

}  // namespace tarnwick
