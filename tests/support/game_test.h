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
  /// `fixture` is a content folder that supplies what the game's own lacks.
  explicit GameTest(const std::string& fixture = "") : session({ContentWith(fixture)}) {
    Speakers::Get().onPlay = [this](const AudioSource& source) {
      heard.push_back(source.clip->address);
    };
  }

  bool Heard(Clip clip) const { return std::ranges::count(heard, NameOf(clip)) > 0; }

  Logged logged;
  std::vector<std::string> heard;
  Session session;
  Pilot pilot{session.engine};

 private:
  static std::vector<std::string> ContentWith(const std::string& fixture) {
    std::vector<std::string> content = folders::Assets();
    if (!fixture.empty()) content.push_back(fixture);
    return content;
  }
};

}  // namespace tarnwick
