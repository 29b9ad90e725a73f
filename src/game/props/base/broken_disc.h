#pragma once

#include "game/level/reaction.h"

namespace tarnwick {

NAMED_ENUM(BrokenDiscState, None, Idle, BrokenWithTest, Fly, Broken, FlyToBroken);

/// A cracked flying disc. With the test tucked in, it is thrown for the dog or for Baba.
class BrokenDisc : public ReactiveProp<BrokenDiscState> {
 public:
  BrokenDisc();

  void FlyToDog();
  /// It is shot to bits at the end of its flight.
  void FlyToBroken();
  /// For the `Check` of whoever sends it flying.
  using Super::ExpectWalk;

 private:
  void ShowTest() override;
  Tween& TakeOff(StatusObject flight);
};

}  // namespace tarnwick
