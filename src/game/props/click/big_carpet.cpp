/*
 * Taps are ignored until HangerDrop moves the carpet from Close to CloseHangerDrop; the next one
 * lifts it and wakes the tunnel, if one is linked.
 */
#include "game/props/click/big_carpet.h"

#include "game/props/click/tunnel.h"

namespace tarnwick {

BigCarpet::BigCarpet() { looks = {{Close, "Flat"}, {CloseHangerDrop, "Flat"}, {Open, "Lifted"}}; }

void BigCarpet::Declare(Fields& f) {
  Super::Declare(f);
  f.Optional(FIELD(objTunnel));
}

void BigCarpet::Start() {
  Super::Start();
  Listen(EventID::HangerDrop, [this] {
    // Without this test, a repeated event would lay an open carpet flat again.
    if (Is(Close)) Become(CloseHangerDrop);
  });
}

void BigCarpet::ClickAction() {
  if (!Is(CloseHangerDrop)) return;
  canPickup = true;
  Become(Open);
  PlaySoundFX(Clip::click);
  if (!objTunnel) return;
  objTunnel->SetActive();
  objTunnel->ChangeStatus();
}

REGISTER(BigCarpet);

}  // namespace tarnwick
