/*
 * Unglued, the locker opens to take the test and then shuts on it, which needs two state changes
 * and so is done in ShowTest. The glued path is one step per drop and lives in the drops table.
 */
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(SmallLockerState, None, Close, Open, CloseWithSticky, CloseWithStickyTest,
           CloseWithTest);

/// A bedside locker. Glued, it takes the test and never opens again.
class SmallLocker : public ReactiveProp<SmallLockerState> {
  using enum SmallLockerState;

 public:
  SmallLocker() {
    looks = {{Close, "Shut"},
             {CloseWithTest, "ShutOnTest"},
             {CloseWithSticky, "Glued"},
             {CloseWithStickyTest, "GluedOnTest"}};
    drops = {{Close, EnumObject::Glue, CloseWithSticky},
             {CloseWithSticky, EnumObject::Test, CloseWithStickyTest}};
    // CloseWithStickyTest has no row, so no touch listed here opens a glued locker.
    touches = {{CloseWithTest, EnumAction::Sit_FindTurnFace, Open}};
  }

 private:
  void ShowTest() override {
    if (!Dropped(Close, EnumObject::Test)) return Super::ShowTest();
    Become(Open);
    BecomeLater(CloseWithTest);
  }
};

REGISTER(SmallLocker);

}  // namespace tarnwick
