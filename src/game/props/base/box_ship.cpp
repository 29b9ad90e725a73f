#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(BoxShipState, None, Idle, IdleHasTest);

/// A parcel. With the test inside, the courier comes back for it.
class BoxShip : public ReactiveProp<BoxShipState> {
  using enum BoxShipState;

 public:
  BoxShip() { forgets = Forgets::WhenTheItemLeaves; }

 private:
  void ShowTest() override {
    if (!Dropped(Idle, EnumObject::Test)) return;
    Become(IdleHasTest);
    PostEvent(EventID::ShipperComeback);
  }
};

REGISTER(BoxShip);

}  // namespace tarnwick
