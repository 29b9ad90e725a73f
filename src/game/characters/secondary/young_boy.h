#pragma once

#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(YoungBoyState, None, Pulling, StandHurt, KneelHurt);

/// He holds the dog back on its chain, until the girl's teasing makes him let go.
class YoungBoy : public WithState<YoungBoyState, BaseCharacter> {
  using enum YoungBoyState;

 public:
  void ChangeAnimHurt() { Become(StandHurt); }

  void EnterPulling() { HoldChain(true); }
  void EnterStandHurt();

 private:
  void Declare(Fields& f) override;
  void ClickAction() override;
  void HoldChain(bool held);

  /// The chain while it is taut, and as an item on the ground.
  Ref<Object> objChain, objTheChain;
};

}  // namespace tarnwick
