#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(SofaState, None, Idle, IdleHasTest, IdleHasShine, IdleHasShineDrinkMilkTea);

/// The test goes between its cushions, or under the girl while she drinks her milk tea.
class Sofa : public ReactiveProp<SofaState> {
  using enum SofaState;

 public:
  Sofa() {
    drops = {{Idle, EnumObject::Test, IdleHasTest},
             {Idle, EnumObject::MilkTea, IdleHasShine},
             {IdleHasShine, EnumObject::Test, IdleHasShineDrinkMilkTea}};
    forgets = Forgets::WhenTheItemLeaves;
  }
};

REGISTER(Sofa);

}  // namespace tarnwick
