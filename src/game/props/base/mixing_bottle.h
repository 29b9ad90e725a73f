#pragma once

#include "game/prelude.h"

namespace tarnwick {

/// A flask that the girl takes up for a second whenever something goes into it.
template <class State>
class MixingBottle : public ReactiveProp<State> {
 public:
  using Super = MixingBottle;

  void Declare(Fields& f) override {
    ReactiveProp<State>::Declare(f);
    this->Needed(f, FIELD(posCur));
    this->Needed(f, FIELD(posMixing));
  }

 protected:
  void DelayMixing() {
    JumpTo(*posMixing);
    this->Later([this] { JumpTo(*posCur); });
  }

 private:
  /// Keeps its depth, which is what puts it in front of its table.
  void JumpTo(const Object& spot) {
    this->object().SetPosition({spot.Position().xy(), this->GetPosition().z});
  }

  Ref<Object> posCur, posMixing;
};

}  // namespace tarnwick
