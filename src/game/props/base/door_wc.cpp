#include "game/props/base/door_wc.h"

namespace tarnwick {

REGISTER(DoorWC);

}  // namespace tarnwick
