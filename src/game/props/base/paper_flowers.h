#pragma once

#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(PaperFlowersState, None, Idle, IdleMissOneFlower, IdleHasTestFlower);

/// A paper bouquet. A tap plucks one flower, and the folded test can take its place.
class PaperFlowers : public ReactiveProp<PaperFlowersState> {
  using enum PaperFlowersState;

 public:
  /// Shown by the girl when she has folded it.
  Ref<Object> objTest;

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    Needed(f, FIELD(objTest));
    f.Optional(FIELD(objFlower));
  }

  void ClickAction() override {
    canPickup = true;
    if (!Is(Idle)) return;
    PlaySoundFX(Clip::click);
    Become(IdleMissOneFlower);
    SetShown(objFlower, false);
  }

  Ref<Object> objFlower;
};

}  // namespace tarnwick
