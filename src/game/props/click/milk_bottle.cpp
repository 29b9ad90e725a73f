#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(MilkBottleState, None, Empty, HasPowder, Full);

/// A baby's bottle. Each row's `statusChange` fills it further, and once full it can be taken.
class MilkBottle : public ReactiveProp<MilkBottleState, ObjectToClick> {
  using enum MilkBottleState;

 public:
  MilkBottle() { looks = {{HasPowder, "Powder"}}; }

 private:
  void Check() override {
    Super::Check();
    ExpectIcon(enumObject);
  }

  void ClickAction() override {
    if (!Is(Full)) return;
    Manager().PopupPickup(enumObject);
    DisActive();
  }

  void ShowTest() override {
    const Row* row = GetStatusManWitCase(tagCur);
    if (row && !Is(None)) Become(row->statusChange);
  }
};

REGISTER(MilkBottle);

}  // namespace tarnwick
