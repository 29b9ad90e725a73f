#include "game/props/base/lidded_place.h"

namespace tarnwick {

/// A writing desk. The searcher opens its drawer standing up.
struct Desk : LiddedPlace {
  Desk() : LiddedPlace(EnumAction::FindStand) {}
};

REGISTER(Desk);

}  // namespace tarnwick
