/*
 * The tables in the constructor do all the work: a tap opens the cupboard, drops fill it and the
 * searcher's touch takes the test out.
 */
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(DoorClothesState, None, Close, OpenNotAnything, OpenWithTest, OpenWithClothes,
           OpenWithTestClothes);

/// A linen cupboard. The test goes unnoticed only among the washing.
class DoorClothes : public ReactiveProp<DoorClothesState, ObjectToClick> {
  using enum DoorClothesState;

 public:
  DoorClothes() {
    showStatusOnStart = false;
    looks = {{Close, "Shut"},
             {OpenNotAnything, "Open"},
             {OpenWithTest, "WithTest"},
             {OpenWithClothes, "WithClothes"},
             {OpenWithTestClothes, "WithBoth"}};
    drops = {{OpenNotAnything, EnumObject::ClothesInWashMachine, OpenWithClothes},
             {OpenNotAnything, EnumObject::Test, OpenWithTest},
             {OpenWithClothes, EnumObject::Test, OpenWithTestClothes}};
    // OpenWithTestClothes has no row, so FindStand leaves that test where it is. The washing must
    // go in first, as no drop adds it to OpenWithTest.
    touches = {{OpenWithTest, EnumAction::FindStand, OpenNotAnything}};
    taps = {{Close, OpenNotAnything, Clip::doorOpen}};
  }

 private:
};

REGISTER(DoorClothes);

}  // namespace tarnwick
