/*
 * Shuts the trapdoor half a second after the test drops into it while open, and brings the carpet
 * back over it half a second after that.
 */
#include "game/props/click/tunnel.h"

#include "game/props/click/big_carpet.h"

namespace tarnwick {

Tunnel::Tunnel() {
  looks = {{Close, "Shut"}, {CloseCarpetOpen, "Shut"}};
  taps = {{CloseCarpetOpen, Open}};
}

void Tunnel::Declare(Fields& f) {
  Super::Declare(f);
  f.Optional(FIELD(bigCarpet));
}

void Tunnel::Awake() {
  Super::Awake();
  DepthFromOrder();
}

void Tunnel::ShowTest() {
  if (Dropped(Open, EnumObject::Test)) Run(DelayCloseTunnel());
}

Routine Tunnel::DelayCloseTunnel() {
  co_await Seconds(0.5f);
  Become(Close);
  co_await Seconds(0.5f);
  // The carpet is optional, and a trapdoor without one still shuts.
  if (bigCarpet) bigCarpet->Become(BigCarpetState::Close);
  DisActive();
}

REGISTER(Tunnel);

}  // namespace tarnwick
