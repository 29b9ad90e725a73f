#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(BigBirdState, None, Idle, Fly_Attack);

/// It hovers over its nest, and swoops on whoever touches it.
class BigBird : public Character<BigBirdState> {
  using enum BigBirdState;

 public:
  /// It flaps all the while: the swoop is a move.
  BigBird() { looks = {{Idle, kUnchanged}, {Fly_Attack, kUnchanged}}; }

 private:
  void Check() override {
    Super::Check();
    if (Is(Idle)) ExpectPos(Fly_Attack);
  }

  void Start() override {
    Listen(EventID::TouchBirdNest, [this] {
      if (!Is(Idle)) return;
      statusCur = Fly_Attack;
      PlaySoundFX(Clip::fly);
      Animate().Move(GetPos(), 2);
    });
  }
};

REGISTER(BigBird);

}  // namespace tarnwick
