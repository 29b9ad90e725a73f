/*
 * Gives the hose its looks and its one tap, and starts the leak on the side it points to.
 */
#include "game/props/click/water_hose.h"

namespace tarnwick {

WaterHose::WaterHose() {
  looks = {{Idle_Left, "Left"},
           {Idle_Right, "Right"},
           {Leak_Left, "LeakLeft"},
           {Leak_Right, "LeakRight"}};
  taps = {{Idle, Idle_Right}};
}

void WaterHose::LeakWater() {
  // Plain `Idle` leaks to the left; a hose already leaking stays as it is.
  if (Is(Idle, Idle_Left)) Become(Leak_Left);
  if (Is(Idle_Right)) Become(Leak_Right);
}

REGISTER(WaterHose, "WaterHose_IdleLeftFMS", "WaterHose_IdleRightFMS", "WaterHose_LeakLeftFMS",
         "WaterHose_LeakRightFMS");

}  // namespace tarnwick
