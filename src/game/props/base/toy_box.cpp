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
    anim->Expect("Open");
  }

  void ClickAction() override {
    canPickup = true;
    anim->AskFor("Open");
    PlaySoundFX(Clip::drop);
    objTeddyBear->SetActive(true);
    objTrumpet->SetActive(true);
  }

  Ref<Object> objTeddyBear, objTrumpet;
};

REGISTER(ToyBox);

}  // namespace tarnwick
