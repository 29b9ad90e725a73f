#pragma once

#include <string>

#include "tools/pilot.h"
#include "tools/report.h"

namespace tarnwick {

/// The arrows that turn to the other screen stand over the room, and a face beneath one is lost
/// to the player. Fails the route for each head that an arrow on the screen covers now; `when`
/// says at what point of the route.
void LookUnderArrows(const std::string& when, Report& report);
/// The same, once a move has settled, if nothing is moving and the level is not over.
void LookUnderArrowsAtRest(Report& report);
/// Waits for the ending's popup to begin to open, and looks there: the last the player sees of
/// the room.
void LookUnderArrowsAtEnding(Pilot& pilot, Report& report);

}  // namespace tarnwick
