/*
 * Tables drive the pot: drops leads from one mixture to the next, and emptied pairs each state
 * that holds the test with the same mixture without it. From HasWater, curry gives HasCari, the
 * test then gives HasCariTest, and emptying leads back to HasCari.
 */
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(PotState, None, HasWater, HasVegetable, HasCari, HasCariVegetable, HasTest,
           HasVegetableTest, HasCariTest);

/// A pot of water. Curry and vegetables, in either order, make a stew too thick to see through.
class Pot : public ReactiveProp<PotState> {
  using enum PotState;

 public:
  Pot() {
    looks = {{HasWater, "Water"},
             {HasVegetable, "Vegetables"},
             {HasCari, "Curry"},
             {HasCariVegetable, "Stew"},
             {HasVegetableTest, "VegetablesTest"},
             {HasCariTest, "CurryTest"}};
    // HasCariVegetable is reached from either side but starts no row, so nothing here adds the
    // test to a finished stew.
    drops = {{HasWater, EnumObject::Curry, HasCari},
             {HasVegetable, EnumObject::Curry, HasCariVegetable},
             {HasWater, EnumObject::Vegetable, HasVegetable},
             {HasCari, EnumObject::Vegetable, HasCariVegetable},
             {HasWater, EnumObject::Test, HasTest},
             {HasVegetable, EnumObject::Test, HasVegetableTest},
             {HasCari, EnumObject::Test, HasCariTest}};
    emptied = {{HasTest, HasWater}, {HasVegetableTest, HasVegetable}, {HasCariTest, HasCari}};
    forgets = Forgets::Never;
  }

 private:
  void ChangeAnim() override {
    Super::ChangeAnim();
    if (Is(HasWater)) Run(DelayHasWater());
  }

  Routine DelayHasWater() {
    // Puts off the write to the end of the frame, after ChangeAnim has returned.
    co_await EndOfFrame();
    SetInteger("Idle", 0);
  }
};

REGISTER(Pot);

}  // namespace tarnwick
