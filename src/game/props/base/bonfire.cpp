/*
 * Takes either the test or the lighter while Idle, and burns only for the lighter.
 */
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(BonfireState, None, Idle, Burn, HasTest);

/// A camp fire, waiting for the lighter.
class Bonfire : public ReactiveProp<BonfireState> {
  using enum BonfireState;

 public:
  Bonfire() {
    looks = {{Idle, "Unlit"}, {Burn, "Burning"}};
    emptied = {{HasTest, Idle}};
    forgets = Forgets::Never;
  }

 private:
  void ShowTest() override {
    // From Burn or HasTest neither drop matches, so whichever comes first shuts out the other
    // while that state lasts.
    if (Dropped(Idle, EnumObject::Test)) return Become(HasTest);
    if (!Dropped(Idle, EnumObject::Lighter)) return;
    PlaySoundFX(Clip::burn);
    Become(Burn);
  }
};

REGISTER(Bonfire);

}  // namespace tarnwick
