#include "game/props/click/water_hose.h"

namespace tarnwick {

WaterHose::WaterHose() {
  looks = {{Idle, 1}, {Idle_Left, 2}, {Idle_Right, 3}, {Leak_Left, 4}, {Leak_Right, 5}};
}

void WaterHose::LeakWater() {
  if (Is(Idle, Idle_Left)) Become(Leak_Left);
  if (Is(Idle_Right)) Become(Leak_Right);
}

void WaterHose::ClickAction() {
  if (!Is(Idle)) return;
  canPickup = true;
  Become(Idle_Right);
}

REGISTER(WaterHose, {"WaterHose_IdleLeftFMS"}, {"WaterHose_IdleRightFMS"},
         {"WaterHose_LeakLeftFMS"}, {"WaterHose_LeakRightFMS"});

}  // namespace tarnwick
