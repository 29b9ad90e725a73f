#include "game/prelude.h"

namespace tarnwick {

/// Grandpa's lunch box. He does not like it touched.
class LuchBox : public ObjectToClick {
  void Awake() override {
    Super::Awake();
    DepthFromOrder();
  }

  void ClickAction() override {
    PlaySoundFX(Clip::click);
    PostEvent(EventID::GrandPaAngry, Ref(&Girl().object()));
    canPickup = true;
    Girl().PlayListAction(listAction);
  }
};

REGISTER(LuchBox);

}  // namespace tarnwick
