/*
 * A tap on a full basket gives out ClothesPapa and returns it to Idle, where further taps do
 * nothing.
 */
#include "game/props/click/basket.h"

namespace tarnwick {

Basket::Basket() {
  looks = {{Idle, "Empty"}, {IdleWithClothes, "WithClothes"}};
  forgets = Forgets::Never;
}

void Basket::ClickAction() {
  if (!Is(IdleWithClothes)) return;
  canPickup = true;
  PlaySoundFX(Clip::click);
  Manager().PopupPickup(EnumObject::ClothesPapa);
  Become(Idle);
}

REGISTER(Basket);

}  // namespace tarnwick
