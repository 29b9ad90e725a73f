/*
 * Lets a dropped bee hive drive a drinker off, which leaves his sake for the player to pick up.
 */
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(AlcoholManState, None, Sit_Drunk, RunWithBee);

/// A picnicker whom only bees can part from his bottle.
class AlcoholMan : public Character<AlcoholManState> {
  using enum AlcoholManState;

 public:
  void EnterRunWithBee() {
    PlaySound(Clip::bee);
    // The sign of his scale tells which way he faces: from x = 2 he runs to 7, or to -3 when
    // mirrored.
    const float ahead = object().localScale.x > 0 ? 5 : -5;
    Animate().MoveX(GetPosition().x + ahead, 4);
  }

 private:
  void Check() override {
    Super::Check();
    ExpectIcon(EnumObject::Sake);
  }

  void ShowTest() override {
    if (!Dropped(Sit_Drunk, EnumObject::BeeHive)) return;
    Become(RunWithBee);
    Manager().PopupPickup(EnumObject::Sake);
  }
};

REGISTER(AlcoholMan, "AlcoholDrunkFMS", {"AlcoholRunWithBeeFMS", &AlcoholMan::EnterRunWithBee});

}  // namespace tarnwick
