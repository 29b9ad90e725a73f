#pragma once

#include <algorithm>

#include "engine/audio/speakers.h"
#include "game/core/session.h"
#include "platform/folders.h"
#include "support/logged.h"
#include "tools/pilot.h"

namespace tarnwick {

/// A new player's session on the virtual clock, just launched.
class GameTest : public testing::Test {
 protected:
  GameTest() {
    Speakers::Get().onPlay = [this](const AudioSource& source) {
      heard.push_back(source.clip->address);
    };
  }

  bool Heard(Clip clip) const { return std::ranges::count(heard, NameOf(clip)) > 0; }

  Logged logged;
  std::vector<std::string> heard;
  Session session{{folders::Assets()}};
  Pilot pilot{session.engine};
};

}  // namespace tarnwick
