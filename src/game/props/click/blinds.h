#pragma once

#include "game/prelude.h"

namespace tarnwick {

/// A door or a window behind blinds: a tap raises them (`CloseHasBlinds` to `Close`), and another
/// opens it (`Close` to `Open`).
template <class Base>
class WithBlinds : public Base {
 public:
  using Super = WithBlinds;

 protected:
  void ClickAction() override {
    using State = typename Base::StatusObject;
    if (this->Is(State::CloseHasBlinds)) {
      PlaySoundFX(Clip::click);
      this->Become(State::Close);
    } else if (this->Is(State::Close)) {
      PlaySoundFX(Clip::doorOpen);
      this->canPickup = true;
      this->Become(State::Open);
    }
  }
};

}  // namespace tarnwick
