#pragma once

#include <optional>

#include "engine/core/math.h"
#include "game/data/enums.h"
#include "tools/report.h"

namespace tarnwick {

/// Watches a route for what would puzzle a player, and notes the actions performed as findings.
class Audience {
 public:
  explicit Audience(Report& report) : report_(report) {}

  void AfterFrame();

 private:
  /// Tells someone who ran off the screen from someone who was put there, or never came.
  struct Whereabouts {
    /// True in the frame in which they run out of sight.
    bool Follow(Vec2 now);

    Vec2 position;
    bool inSight = false, ranOff = false;
  };

  void WatchSearch();
  void JudgeEnding();

  Report& report_;
  Whereabouts girl_, searcher_;
  std::optional<EnumActionPlayer> girlAction_;
  EnumAction searcherAction_{}, leftWith_{};
  int framesIntoAction_ = 0;
  bool searched_ = false, ended_ = false;
};

}  // namespace tarnwick
