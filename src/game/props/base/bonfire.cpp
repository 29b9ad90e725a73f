#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(BonfireState, None, Idle, Burn);

/// A camp fire, waiting for the lighter.
class Bonfire : public ReactiveProp<BonfireState> {
  using enum BonfireState;

 public:
  Bonfire() {
    looks = {{Idle, 1}, {Burn, 2}};
    forgets = Forgets::Never;
  }

 private:
  void ShowTest() override {
    if (!Dropped(Idle, EnumObject::Lighter)) return;
    PlaySoundFX(Clip::burn);
    Become(Burn);
  }
};

REGISTER(Bonfire);

}  // namespace tarnwick
