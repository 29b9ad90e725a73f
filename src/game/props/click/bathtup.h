#pragma once

#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(BathtupState, None, Idle, HasBaba, HasWater);

/// The bath. Tapping it is as good as tapping its tap.
class Bathtup : public ReactiveProp<BathtupState, ObjectToClick> {
  using enum BathtupState;

 public:
  Bathtup();
  void ClickAction() override;
};

}  // namespace tarnwick
