#pragma once

#include "game/characters/secondary/boy.h"

namespace tarnwick {

/// The fiercer of the two friends, from whom the girl runs. He also likes cards and cartoons.
class Boy_2 : public Boy {
 public:
  Boy_2();
  /// A second from now he jumps up at `posIdle` and chases her.
  void RunAngry(Ref<Object> posIdle);

  void EnterAngry() { ScareGirlThen(Run_Wet_Angry); }
  void EnterRunWetAngry() { RunWetAngry(); }

 private:
  void Check() override;
  void Start() override;
  void ClickAction() override;
  Ref<Boy> Friend() const override;
  void ChangeStatus();
};

}  // namespace tarnwick
