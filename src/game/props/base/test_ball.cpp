/*
 * Both flight steps set their state before SetPos and the walk, and Check asks for a walk under
 * each of those two states.
 */
#include "game/props/base/test_ball.h"

namespace tarnwick {

void TestBall::Check() {
  Super::Check();
  ExpectWalk(TestBallState::FlyLow);
  ExpectWalk(TestBallState::FlySoHigh);
}

void TestBall::FlyLow() {
  Become(TestBallState::FlyLow);
  SetPos();
  Guarded([this] { Walk(1, Turn::No); });
}

void TestBall::FlySoHigh() {
  Become(TestBallState::FlySoHigh);
  SetPos();
  PlaySoundFX(Clip::wiz);
  Guarded([this] { Walk(1, Turn::No); });
}

REGISTER(TestBall);

}  // namespace tarnwick
