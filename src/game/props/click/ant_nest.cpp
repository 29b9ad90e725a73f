#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(AntNestState, None, Idle, IdleWithHoney, IdleWithTest, IdleWithHoneyTest);

/// An anthill. Given honey first, the ants guard the test.
class AntNest : public ReactiveProp<AntNestState> {
  using enum AntNestState;

 public:
  AntNest() {
    looks = {{Idle, "Bare"},
             {IdleWithHoney, "Honeyed"},
             {IdleWithTest, "WithTest"},
             {IdleWithHoneyTest, "WithTest"}};
    drops = {{Idle, EnumObject::Honey, IdleWithHoney},
             {IdleWithHoney, EnumObject::Test, IdleWithHoneyTest},
             {Idle, EnumObject::Test, IdleWithTest}};
    touches = {{IdleWithHoneyTest, EnumAction::FindSit, IdleWithHoney},
               {IdleWithTest, EnumAction::FindSit, Idle}};
  }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(objSwarm));
  }

  /// Both states with the test share a picture; the guarding ants are laid over it.
  void ChangeAnim() override {
    Super::ChangeAnim();
    SetShown(objSwarm, Is(IdleWithHoneyTest));
  }

  Ref<Object> objSwarm;
};

REGISTER(AntNest);

}  // namespace tarnwick
