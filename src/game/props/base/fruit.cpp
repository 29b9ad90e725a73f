#include "game/prelude.h"

namespace tarnwick {

// Fruit lying in the room, taken with one tap.
struct Apple : PickObject {};
struct Banana : PickObject {};

REGISTER(Apple);
REGISTER(Banana);

}  // namespace tarnwick
