#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(TVRackState, None, Idle, HasTV, HasTVTest);

/// An empty cabinet. With a television on it there is something to hide the test behind.
class TVRack : public ReactiveProp<TVRackState> {
  using enum TVRackState;

 public:
  TVRack() { drops = {{Idle, EnumObject::TVBox, HasTV}, {HasTV, EnumObject::Test, HasTVTest}}; }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(objTV));
  }

  void ShowTest() override {
    if (Dropped(Idle, EnumObject::TVBox)) SetShown(objTV, true);
    Super::ShowTest();
  }

  Ref<Object> objTV;
};

REGISTER(TVRack);

}  // namespace tarnwick
