#pragma once

#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(WaterHoseState, None, Idle, Idle_Left, Idle_Right, Leak_Left, Leak_Right);

/// A garden hose. A tap aims it to the right; left alone, it sprays to the left.
class WaterHose : public WithState<WaterHoseState, ObjectToClick> {
  using enum WaterHoseState;

 public:
  WaterHose();
  void LeakWater();
  /// Then its collider covers the spray, and whoever touches that gets wet.
  bool IsLeaking() const { return Is(Leak_Left, Leak_Right); }
};

}  // namespace tarnwick
