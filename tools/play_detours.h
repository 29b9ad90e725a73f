#pragma once

#include <string>

#include "tools/commands.h"
#include "tools/levels.h"

namespace tarnwick {

/// A drop must not depend on the way the pointer took to its target. The route is played again
/// with each drag going first over the target's nearest touchable neighbour, then over the two of
/// them where they overlap, and let go where the straight drag was: each must land, and the route
/// must end as it did, in the case whose picture is `ended`.
void PlayDetoured(const Engine::Options& options, int level, const Route& route,
                  EnumIdSpriteResult ended, Report& report);

}  // namespace tarnwick
