#pragma once

#include "game/level/reaction.h"

namespace tarnwick {

NAMED_ENUM(ParkBenchesState, None, Idle, IdleWin);

/// A bench on which the test is safe only behind a trap or a spray of water.
class ParkBenches : public ReactiveProp<ParkBenchesState> {
  using enum ParkBenchesState;

 public:
  void ChangeStatus() { statusCur = IdleWin; }

 private:
  void Declare(Fields& f) override;
  void Start() override;
  void ShowTest() override;

  /// Whether a drop of the test moves the girl to another layer and order.
  bool changeLayer = false;
  EnumCharacter enumCharacter = EnumCharacter::Shine;
  Layer layerMaskChange = Layer::Object;
  int valueChange = 0;
  Ref<Object> objTest;
};

}  // namespace tarnwick
