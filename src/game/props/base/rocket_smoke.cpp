/*
 * Registers RocketSmoke, whose code is all in its header.
 */
#include "game/props/base/rocket_smoke.h"

namespace tarnwick {

REGISTER(RocketSmoke);

}  // namespace tarnwick
