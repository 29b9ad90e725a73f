#pragma once

#include <cstdint>

#include "base/service.h"

namespace tarnwick {

/// The only source of time for the game, so that a run can be repeated. All in seconds.
struct Clock : Service<Clock> {
  static constexpr double kFixedStep = 0.02;
  /// Sixty frames of 1/60 s must count as a second, whatever the rounding.
  static constexpr double kTolerance = 1e-4;

  int64_t frame = 0;
  float timeScale = 1;
  double time = 0;      ///< Scaled.
  double realTime = 0;  ///< Unscaled.
  float delta = 0;
  float realDelta = 0;
  double calendar = 0;  ///< Since 1970, UTC.
};

}  // namespace tarnwick
