#include "game/props/base/lidded_place.h"

namespace tarnwick {

/// A school backpack. The searcher crouches to look in.
struct Balo : LiddedPlace {
  Balo() : LiddedPlace(EnumAction::FindSit) {}
};

REGISTER(Balo);

}  // namespace tarnwick
