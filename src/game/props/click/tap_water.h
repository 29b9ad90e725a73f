#pragma once

#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(TapWaterState, None, Idle, Water);

/// The bath tap. It fills the tub, which a tired Baba cannot resist.
class TapWater : public WithState<TapWaterState, ObjectToClick> {
  using enum TapWaterState;

 public:
  TapWater();
  void ClickAction() override;
};

}  // namespace tarnwick
