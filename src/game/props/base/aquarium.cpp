#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(AquariumState, None, Idle, HasTest, HasSmallTest, HasSmallestTest);

/// A fish tank. Only the finest shreds of the test pass for fish food.
class Aquarium : public ReactiveProp<AquariumState> {
  using enum AquariumState;

 public:
  Aquarium() {
    showStatusOnStart = false;
    looks = {
        {Idle, "Clear"}, {HasTest, "Whole"}, {HasSmallTest, "Strips"}, {HasSmallestTest, "Eaten"}};
    drops = {{Idle, EnumObject::Test, HasTest},
             {Idle, EnumObject::SmallTest, HasSmallTest},
             {Idle, EnumObject::SmallestTest, HasSmallestTest}};
    touches = {{HasTest, EnumAction::FindSit, Idle}, {HasSmallTest, EnumAction::FindSit, Idle}};
  }
};

REGISTER(Aquarium);

}  // namespace tarnwick
