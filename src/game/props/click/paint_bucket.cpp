#include "game/prelude.h"

namespace tarnwick {

/// A tin of paint: something to pick up, or to dunk the test in.
class PaintBucket : public WithFixedDrop<PickObject> {
  /// Unlike other pickables, it keeps the depth it was placed at.
  bool KeepsPlacedDepth() const override { return true; }
  void ShowTest() override { SetInteger("Idle", 2); }

  void OnSearcherTouch(EnumAction action) override {
    if (action == EnumAction::FoundTest_WithPaint) SetInteger("Idle", 1);
  }
};

REGISTER(PaintBucket);

}  // namespace tarnwick
