#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(HarryState, None, Workout, WorkouWithTest, WorkoutWithShirt, WorkoutWithShirtTest);

/// A student doing pull-ups. A test shows in his vest, but not under a shirt.
class Harry : public Character<HarryState> {
  using enum HarryState;

 public:
  Harry() {
    looks = {{WorkoutWithShirtTest, "WorkoutWithShirt"}};
    drops = {{Workout, EnumObject::Test, WorkouWithTest},
             {Workout, EnumObject::Shirt, WorkoutWithShirt},
             {WorkoutWithShirt, EnumObject::Test, WorkoutWithShirtTest}};
    touches = {{WorkouWithTest, EnumAction::FindStand, Workout}};
  }
};

REGISTER(Harry, "Harry_Pull_Up_WorkoutFMS", "Harry_Pull_Up_WorkoutWithTestFMS",
         "Harry_Pull_Up_WorkoutWithShirtFMS");

}  // namespace tarnwick
