/*
 * Packs the test into a disc pickup, and flies the disc for other props; both flights share
 * TakeOff and differ in what follows the tween.
 */
#include "game/props/base/broken_disc.h"

#include "game/prelude.h"

namespace tarnwick {

REGISTER(BrokenDisc);

BrokenDisc::BrokenDisc() {
  using enum BrokenDiscState;
  looks = {{BrokenWithTest, "WithTest"}, {FlyToBroken, "Fly"}};
}

void BrokenDisc::ShowTest() {
  if (!Dropped(StatusObject::Idle, EnumObject::Test)) return;
  Become(StatusObject::BrokenWithTest);
  Later([this] {
    Manager().PopupPickup(EnumObject::BrokenDisc);
    DisActive();
  });
}

// The tween is returned so that each caller can chain its own ending: FlyToDog deactivates the
// disc, FlyToBroken breaks it and fades it.
Tween& BrokenDisc::TakeOff(StatusObject flight) {
  Become(flight);
  SetPos();
  return Walk(1, Turn::No);
}

void BrokenDisc::FlyToDog() {
  Guarded([this] { TakeOff(StatusObject::Fly).Then([this] { DisActive(); }); });
}

void BrokenDisc::FlyToBroken() {
  Guarded([this] {
    TakeOff(StatusObject::FlyToBroken).Then([this] {
      Become(StatusObject::Broken);
      PlaySoundFX(Clip::gun);
      Later([this] { Animate().Fade(*Ref(object().Get<Graphic>()), 0, 1); });
    });
  });
}

}  // namespace tarnwick
