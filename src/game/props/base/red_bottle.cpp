#include "game/props/base/mixing_bottle.h"

namespace tarnwick {

NAMED_ENUM(RedBottleState, None, Idle);

/// A flask of something that had better not be mixed.
class RedBottle : public MixingBottle<RedBottleState> {
  using enum RedBottleState;

  void ShowTest() override {
    if (Is(Idle) && IsOneOf(tagCur, EnumObject::GreenBottle, EnumObject::BlueBottle)) DelayMixing();
  }
};

REGISTER(RedBottle);

}  // namespace tarnwick
