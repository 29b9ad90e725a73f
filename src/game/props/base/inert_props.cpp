#include "engine/content/registry.h"

namespace tarnwick {

// Things that are only there to be looked at.
struct HorizontalCabinet : Component {};
struct RobotToy : Component {};
struct BlueBook : Component {};
struct Clothes : Component {};
struct ARose : Component {};
struct ClothesHorse : Component {};

REGISTER(HorizontalCabinet);
REGISTER(RobotToy);
REGISTER(BlueBook);
REGISTER(Clothes);
REGISTER(ARose);
REGISTER(ClothesHorse);

}  // namespace tarnwick
