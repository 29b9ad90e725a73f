#include "game/prelude.h"

namespace tarnwick {

/// Grandpa's lunch box. He does not like it touched.
class LuchBox : public ObjectToClick {
  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(objTest));
  }

  void Awake() override {
    Super::Awake();
    DepthFromOrder();
  }

  void ClickAction() override {
    PlaySoundFX(Clip::click);
    PostEvent(EventID::GrandPaAngry, Ref(&Girl().object()));
    canPickup = true;
    Girl().PlayListAction(listAction);
    // She tucks the test in among his lunch, unless he is awake and sends her running first.
    Later([this] {
      if (Girl().currentAction == EnumActionPlayer::MoveHideTest_WaitOtherAction) {
        SetShown(objTest, true);
      }
    });
  }

  Ref<Object> objTest;
};

REGISTER(LuchBox);

}  // namespace tarnwick
