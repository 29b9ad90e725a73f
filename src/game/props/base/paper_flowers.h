#pragma once

#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(PaperFlowersState, None, Idle, IdleMissOneFlower, IdleHasTestFlower);

/// A paper bouquet. A tap plucks one flower, and the folded test can take its place.
class PaperFlowers : public ReactiveProp<PaperFlowersState> {
  using enum PaperFlowersState;

 public:
  PaperFlowers() { taps = {{Idle, IdleMissOneFlower, Clip::click, &objFlower, kHide}}; }

  /// Shown by the girl when she has folded it.
  Ref<Object> objTest;

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    Needed(f, FIELD(objTest));
    f.Optional(FIELD(objFlower));
  }

  Ref<Object> objFlower;
};

}  // namespace tarnwick
