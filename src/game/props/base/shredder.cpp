#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(ShredderState, None, Idle);

/// Hands the test back in strips, and the strips back as crumbs.
class Shredder : public ReactiveProp<ShredderState> {
  using enum ShredderState;

  void Check() override {
    Super::Check();
    ExpectIcon(EnumObject::SmallTest);
    ExpectIcon(EnumObject::SmallestTest);
  }

  void ShowTest() override {
    if (Dropped(Idle, EnumObject::Test)) DelayGetObjectDrag(EnumObject::SmallTest);
    if (Dropped(Idle, EnumObject::SmallTest)) DelayGetObjectDrag(EnumObject::SmallestTest);
  }

  void DelayGetObjectDrag(EnumObject item) {
    Later([item] { Manager().PopupPickup(item); });
  }
};

REGISTER(Shredder);

}  // namespace tarnwick
