#pragma once

#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(PaperHolderState, None, Idle, Clean);

/// A roll of toilet paper, which a tap has the girl use up.
class PaperHolder : public WithState<PaperHolderState> {
  using enum PaperHolderState;

 public:
  PaperHolder() {
    showStatusOnStart = false;
    looks = {{Idle, kUnchanged}, {Clean, "Empty"}};  // full, the animator's first state
  }

 private:
  void Check() override {
    Super::Check();
    if (listAction.empty()) Complain("listAction needs an entry");
  }

  void Awake() override {
    Super::Awake();
    DepthFromOrder();
  }

  void ClickAction() override {
    canPickup = true;
    PlaySoundFX(Clip::click);
    Girl().StartAction(listAction);
    Run(DelayTakePaperHolder());
  }

  Routine DelayTakePaperHolder() {
    co_await NextFrame();
    Become(Clean);
  }
};

}  // namespace tarnwick
