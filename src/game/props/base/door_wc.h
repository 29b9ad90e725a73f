#pragma once

#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(DoorWCState, None, Open, Close);

/// The lavatory door. The toilet and the paper holder can be reached only once it is open.
class DoorWC : public WithState<DoorWCState> {
  using enum DoorWCState;

 public:
  DoorWC() {
    looks = {{Close, "Shut"}};
    taps = {{Close, Open, Clip::doorOpen}};
  }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    Needed(f, FIELD(objPaperHolder));
    Needed(f, FIELD(objWC));
  }

  void ChangeAnim() override {
    Super::ChangeAnim();
    if (Is(None)) return;
    objPaperHolder->SetActive(Is(Open));
    objWC->SetActive(Is(Open));
  }

  Ref<Object> objPaperHolder, objWC;
};

}  // namespace tarnwick
