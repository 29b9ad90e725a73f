#pragma once

#include "game/prelude.h"

namespace tarnwick {

class BigCarpet;

NAMED_ENUM(TunnelState, None, Close, Open, CloseCarpetOpen);

/// The trapdoor under the big carpet. It shuts on the test, and the carpet falls back over it.
class Tunnel : public ReactiveProp<TunnelState, ObjectToClick> {
  using enum TunnelState;

 public:
  Tunnel();
  /// The carpet is off it.
  void ChangeStatus() { Become(CloseCarpetOpen); }

 private:
  void Declare(Fields& f) override;
  void Awake() override;
  void ShowTest() override;
  Routine DelayCloseTunnel();

  Ref<BigCarpet> bigCarpet;
};

}  // namespace tarnwick
