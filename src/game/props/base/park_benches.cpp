/*
 * Shows the test when it is dropped on the bench and, where changeLayer is set for Shine, moves
 * the girl to another sprite layer. Separately, the HasWater event sets the state to IdleWin.
 */
#include "game/props/base/park_benches.h"

#include "game/prelude.h"

namespace tarnwick {

REGISTER(ParkBenches);

void ParkBenches::Declare(Fields& f) {
  Super::Declare(f);
  f.Optional(FIELD(changeLayer));
  f.Optional(FIELD(enumCharacter));
  f.Optional(FIELD(layerMaskChange));
  f.Optional(FIELD(valueChange));
  f.Optional(FIELD(objTest));
}

void ParkBenches::Start() {
  Listen(EventID::HasWater, [this] { ChangeStatus(); });
}

void ParkBenches::ShowTest() {
  if (tagCur != EnumObject::Test) return;
  SetShown(objTest, true);
  if (changeLayer && enumCharacter == EnumCharacter::Shine)
    Girl().ChangeLayerSprite(layerMaskChange, valueChange);
}

}  // namespace tarnwick
