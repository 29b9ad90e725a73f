/*
 * The first tap fills an idle bath, then passes the tap on to a TapWater if one is found.
 */
#include "game/props/click/bathtup.h"

#include "game/props/click/tap_water.h"

namespace tarnwick {

Bathtup::Bathtup() { looks = {{Idle, "Empty"}, {HasBaba, "Full"}, {HasWater, "Full"}}; }

void Bathtup::ClickAction() {
  if (!Is(Idle)) return;
  canPickup = true;
  Become(HasWater);
  if (const Ref<TapWater> tap = FindObjectOfType<TapWater>()) tap->ClickAction();
}

REGISTER(Bathtup);

}  // namespace tarnwick
