#pragma once

#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(NobelBoyState, None, Stand_WashingHand, Stand_Worry, Exploded, Play1Toy,
           Play1ToyWithTest, Play2Toy, Play2ToyWithTest, PlayDrum_Sad, PlayDrum_WithTest,
           PlayDrum_WithChopsticks, Sit_HungryThinking, Sit_OrderPizza, Sit_OrderNoodle,
           Sit_EatPizza, Sit_EatNoodle, Sit_WaitFun);

/// A boy met four times: washing his hands, among his toys, at the drums, and hungry.
class NobelBoy : public Character<NobelBoyState> {
  using enum NobelBoyState;

 public:
  NobelBoy();
  void GetPizza() { Become(Sit_EatPizza); }
  void GetNoodle() { Become(Sit_EatNoodle); }

  void EnterStandWorry() { BecomeLater(Exploded); }

 private:
  void Start() override;
  void ShowTest() override;
  void Order(bool pizza);
};

}  // namespace tarnwick
