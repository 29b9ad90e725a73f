/*
 * Registers PaperHolder, whose methods are all defined in its header.
 */
#include "game/props/base/paper_holder.h"

namespace tarnwick {

REGISTER(PaperHolder);

}  // namespace tarnwick
