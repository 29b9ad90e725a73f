#include "game/props/base/open_place.h"

namespace tarnwick {

NAMED_ENUM(StatueState, None, Idle, IdleHasTest, IdleHasTestHasMask);

/// Holds the test in its outstretched hand. It knows when the girl has put on the mask.
struct Statue : OpenPlace<StatueState> {
  Statue() : OpenPlace(EventID::ShineHasMask, StatueState::IdleHasTestHasMask) {}
};

REGISTER(Statue);

}  // namespace tarnwick
