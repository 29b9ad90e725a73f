#pragma once

#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(EggState, None, Idle, Broken, HasChickenChil, Hatching);

/// The egg in the hatcher. The chick leaves its shell to the player.
class Egg : public WithState<EggState> {
  using enum EggState;

 public:
  Egg() {
    looks = {{Idle, "Whole"}, {Hatching, "Whole"}, {Broken, "Cracked"}, {HasChickenChil, "Chick"}};
  }

  void HatcheEgg() { Run(DelayHatches()); }

 private:
  void Check() override;
  Routine DelayHatches();
};

}  // namespace tarnwick
