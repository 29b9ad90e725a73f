/*
 * Makes the recording component known to content under its name and an alias, with its callable
 * methods and three optional fields.
 */
#include "probe.h"

#include "engine/content/fields.h"
#include "engine/content/registry.h"

namespace tarnwick {

REGISTER(Probe, {"Ping", &Probe::Ping}, {"Pong", &Probe::Pong},
         {"PingWhileHeld", nullptr, Parameter::Keep, &Probe::Ping}, "Rest",
         {"Hold", Parameter::Keep});
ALIASES(Probe, "Sonde");

void Probe::Declare(Fields& f) {
  f.Optional(FIELD(life));
  f.Optional(FIELD(frames));
  f.Optional(FIELD(other));
}

}  // namespace tarnwick
