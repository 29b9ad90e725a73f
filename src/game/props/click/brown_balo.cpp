/*
 * The first tap on the shut satchel opens it for good and shows the object linked as objInBalo, if
 * there is one.
 */
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(BrownBaloState, None, Close, Open);

/// A satchel with something in it.
class BrownBalo : public WithState<BrownBaloState, ObjectToClick> {
  using enum BrownBaloState;

 public:
  BrownBalo() { looks = {{Close, "Shut"}}; }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(objInBalo));
  }

  void Awake() override {
    Super::Awake();
    DepthFromOrder();
  }

  void ClickAction() override {
    // The base handling runs on every tap, even when the satchel is already open.
    Super::ClickAction();
    if (!Is(Close)) return;
    PlaySoundFX(Clip::click);
    Become(Open);
    SetShown(objInBalo, true);
  }

  Ref<Object> objInBalo;
};

REGISTER(BrownBalo);

}  // namespace tarnwick
