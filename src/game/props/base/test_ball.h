#pragma once

#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(TestBallState, None, Idle, FlyLow, FlySoHigh);

/// The test crumpled into a ball. It is hidden until the batter hits it.
class TestBall : public WithState<TestBallState> {
 public:
  void FlyLow();
  void FlySoHigh();

 private:
  void Check() override;
};

}  // namespace tarnwick
