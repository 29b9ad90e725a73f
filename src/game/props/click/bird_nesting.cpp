#include "game/prelude.h"

namespace tarnwick {

/// A nest whose owner is never far away.
class BirdNesting : public ObjectToClick {
  void ClickAction() override {
    canPickup = true;
    Girl().PlayListAction(listAction);
    PostEvent(EventID::TouchBirdNest);
  }
};

REGISTER(BirdNesting);

}  // namespace tarnwick
