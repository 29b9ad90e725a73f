#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(PotState, None, HasWater, HasVegetable, HasCari, HasCariVegetable, HasTest);

/// A pot of water. Curry and vegetables, in either order, make a stew too thick to see through.
class Pot : public ReactiveProp<PotState> {
  using enum PotState;

 public:
  Pot() {
    looks = {{HasWater, 1},
             {HasVegetable, 1, "Cook"},
             {HasCari, 2, "Cook"},
             {HasCariVegetable, 3, "Cook"}};
    drops = {{HasWater, EnumObject::Curry, HasCari},
             {HasVegetable, EnumObject::Curry, HasCariVegetable},
             {HasWater, EnumObject::Vegetable, HasVegetable},
             {HasCari, EnumObject::Vegetable, HasCariVegetable},
             {HasWater, EnumObject::Test, HasTest}};
    forgets = Forgets::Never;
  }

 private:
  void ChangeAnim() override {
    Super::ChangeAnim();
    if (Is(HasWater)) Run(DelayHasWater());
  }

  Routine DelayHasWater() {
    co_await EndOfFrame();
    SetInteger("Idle", 0);
  }
};

REGISTER(Pot);

}  // namespace tarnwick
