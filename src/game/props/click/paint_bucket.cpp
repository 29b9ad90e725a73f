#include "game/prelude.h"

namespace tarnwick {

/// A tin of paint: something to pick up, or to dunk the test in.
class PaintBucket : public WithFixedDrop<PickObject> {
  /// Unlike other pickables, it keeps the depth it was placed at.
  bool KeepsPlacedDepth() const override { return true; }
  void ShowTest() override { anim->AskFor("WithTest"); }

  void OnSearcherTouch(EnumAction action) override {
    if (action == EnumAction::FoundTest_WithPaint) anim->AskFor("Full");
  }
};

REGISTER(PaintBucket);

}  // namespace tarnwick
