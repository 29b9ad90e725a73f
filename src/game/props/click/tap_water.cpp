#include "game/props/click/tap_water.h"

#include "game/characters/family/baba.h"
#include "game/props/click/bathtup.h"

namespace tarnwick {

TapWater::TapWater() { looks = {{Idle, "Off"}, {Water, "Running"}}; }

void TapWater::ClickAction() {
  if (!Is(Idle)) return;
  // First, so that the tub's call back to here ends at the test above.
  Become(Water);
  if (const Ref<Bathtup> tub = FindObjectOfType<Bathtup>()) tub->ClickAction();
  Super::ClickAction();
  Later([] {
    if (Baba::THIS && Baba::THIS->statusCur == BabaState::WalkTired)
      Baba::THIS->Become(BabaState::JumptoBath);
  });
}

REGISTER(TapWater);

}  // namespace tarnwick
