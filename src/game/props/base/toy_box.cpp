#include "game/prelude.h"

namespace tarnwick {

/// A toy chest. One tap opens it on a teddy bear and a trumpet.
class ToyBox : public ObjectBase {
  void Declare(Fields& f) override {
    Super::Declare(f);
    Needed(f, FIELD(objTeddyBear));
    Needed(f, FIELD(objTrumpet));
  }

  void Check() override {
    Super::Check();
    if (!anim) return Complain("it needs an Animator");
    anim->Expect("Idle", kOpen);
  }

  void ClickAction() override {
    canPickup = true;
    SetInteger("Idle", kOpen);
    PlaySoundFX(Clip::drop);
    objTeddyBear->SetActive(true);
    objTrumpet->SetActive(true);
  }

  static constexpr int kOpen = 2;
  Ref<Object> objTeddyBear, objTrumpet;
};

REGISTER(ToyBox);

}  // namespace tarnwick
