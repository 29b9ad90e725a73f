/*
 * Registers PaperFlowers, whose behaviour is written wholly in its header.
 */
#include "game/props/base/paper_flowers.h"

namespace tarnwick {

REGISTER(PaperFlowers);

}  // namespace tarnwick
