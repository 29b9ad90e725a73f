#pragma once

#include "game/prelude.h"

namespace tarnwick {

class Tunnel;

NAMED_ENUM(BigCarpetState, None, Close, Open, CloseHangerDrop);

/// Once the coat stand has toppled it can be rolled back, baring a trapdoor.
class BigCarpet : public ReactiveProp<BigCarpetState, ObjectToClick> {
  using enum BigCarpetState;

 public:
  BigCarpet();

 private:
  void Declare(Fields& f) override;
  void Start() override;
  void ClickAction() override;

  Ref<Tunnel> objTunnel;
};

}  // namespace tarnwick
