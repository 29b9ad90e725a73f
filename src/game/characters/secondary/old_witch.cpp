/*
 * Gives the witch two answers while she is in StandDoMagic. The jewel changes her state and brings
 * up the wand as a pickup. A click hides the girl behind smoke for three seconds and then plays
 * her listed actions.
 */
#include "game/level/smoke_particle.h"
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(OldWitchState, None, StandDoMagic, StandHoldPinkJewel);

/// She trades her wand for a jewel, and turns it on anybody who prods her.
class OldWitch : public Character<OldWitchState> {
  using enum OldWitchState;

 public:
 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    Needed(f, FIELD(objSmoke));
    Needed(f, FIELD(posSmoke));
  }

  void Check() override {
    Super::Check();
    ExpectIcon(EnumObject::MagicWand);
  }

  void ShowTest() override {
    if (!Dropped(StandDoMagic, EnumObject::PinkJewel)) return;
    Become(StandHoldPinkJewel);
    Manager().PopupPickup(EnumObject::MagicWand);
  }

  void ClickAction() override {
    // After the trade she is in StandHoldPinkJewel, and clicks no longer bring the smoke.
    if (!Is(StandDoMagic)) return;
    canPickup = true;
    objSmoke->Show();
    objSmoke->object().SetPosition(posSmoke->Position());
    // Only her sprite goes; she stays in the level, so she can be shown again below.
    Girl().m_sprite->enabled = false;
    Manager().NotTouchScreen();
    After(3, [this] {
      SoundSurprise();
      // She must be visible before her actions start, or they would play unseen.
      Girl().m_sprite->enabled = true;
      Girl().PlayListAction(listAction);
    });
  }

  Ref<SmokeParticle> objSmoke;
  Ref<Object> posSmoke;
};

REGISTER(OldWitch, "OldWitchHoldMagicWandFMS", "OldWitchHoldJewelFMS");

}  // namespace tarnwick
