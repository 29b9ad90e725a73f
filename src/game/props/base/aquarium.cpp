#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(AquariumState, None, Idle, HasTest, HasSmallTest, HasSmallestTest, Searched);

/// A fish tank. Only the finest shreds of the test pass for fish food. Once Mum has fished
/// something out, the fish want nothing more: wishing for shreds of what she holds up would
/// contradict her.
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
    touches = {{HasTest, EnumAction::FindSit, Searched},
               {HasSmallTest, EnumAction::FindSit, Searched}};
  }
};

REGISTER(Aquarium);

}  // namespace tarnwick
