#include "game/props/base/egg.h"

namespace tarnwick {

void Egg::Check() {
  Super::Check();
  ExpectIcon(EnumObject::EggShell);
}

Routine Egg::DelayHatches() {
  Manager().NotTouchScreen();
  co_await Seconds(1);
  Become(Broken);
  co_await Seconds(1);
  Become(HasChickenChil);
  co_await Seconds(1);
  // First, because nothing is handed over while input is blocked.
  Manager().UnlockTouchScreen();
  DisActive();
  Manager().PopupPickup(EnumObject::EggShell);
}

REGISTER(Egg);

}  // namespace tarnwick
