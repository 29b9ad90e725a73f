/*
 * Cola, mints and the test have to go in in that order, each drop moving the state on by one.
 * Reaching HasColaMentosTest starts the smoke, posts BabaLookRocketFly and schedules LiftOff,
 * which sends the rocket on its walk.
 */
#include "game/prelude.h"
#include "game/props/base/rocket_smoke.h"

namespace tarnwick {

NAMED_ENUM(RocketState, None, Idle, HasCola, HasColaMentos, HasColaMentosTest, Fly);

/// A bottle rocket. Fuelled with cola and mints, it carries the test away.
class Rocket : public ReactiveProp<RocketState> {
  using enum RocketState;

 public:
  Rocket() {
    showStatusOnStart = false;
    looks = {{Idle, "Empty"},
             {HasCola, "Cola"},
             {HasColaMentos, "Fizzing"},
             {HasColaMentosTest, "Launch"}};
    drops = {{Idle, EnumObject::CoLa, HasCola},
             {HasCola, EnumObject::Mentos, HasColaMentos},
             {HasColaMentos, EnumObject::Test, HasColaMentosTest}};
  }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(rocketSmoke));
  }

  void Check() override {
    Super::Check();
    ExpectWalk(HasColaMentosTest);
  }

  void ChangeAnim() override {
    Super::ChangeAnim();
    // The earlier fuel stages only change their look and stop here.
    if (!Is(HasColaMentosTest)) return;
    // The smoke is an optional field, so a rocket without one still launches.
    if (rocketSmoke) rocketSmoke->Show();
    PostEvent(EventID::BabaLookRocketFly);
    Later([this] { LiftOff(); });
  }

  void LiftOff() {
    SetInteger("Idle", 0);
    object().SetPosition(GetPos());
    PlaySoundFX(Clip::rocketFly);
    // InCubic begins slowly and gathers speed, which suits a lift-off.
    Walk(2, Turn::No).With(Ease::InCubic);
  }

  Ref<RocketSmoke> rocketSmoke;
};

REGISTER(Rocket);

}  // namespace tarnwick
