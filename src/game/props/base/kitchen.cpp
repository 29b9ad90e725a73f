#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(KitchenState, None, Idle, Broken, BrokenWithTest, BrokenFixedWithTest);

/// A sink unit. The wrench opens its pipe, and closes it again over the test.
class Kitchen : public ReactiveProp<KitchenState> {
  using enum KitchenState;

 public:
  Kitchen() {
    looks = {{Idle, "Whole"}, {BrokenFixedWithTest, "Whole"}};
    drops = {{Idle, EnumObject::Wrenches, Broken},
             {Broken, EnumObject::Test, BrokenWithTest},
             {BrokenWithTest, EnumObject::Wrenches, BrokenFixedWithTest}};
  }
};

REGISTER(Kitchen);

}  // namespace tarnwick
