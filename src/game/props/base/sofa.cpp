#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(SofaState, None, Idle, IdleHasTest, IdleHasShine, IdleHasShineDrinkMilkTea,
           IdleHasShineAsleep);

/// The test goes between its cushions, under the girl while she drinks her milk tea, or into
/// her arms while she naps on it.
class Sofa : public ReactiveProp<SofaState> {
  using enum SofaState;

 public:
  Sofa() {
    // The girl's animator shows her on it.
    looks = {{IdleHasTest, "HasTest"},
             {IdleHasShine, kUnchanged},
             {IdleHasShineDrinkMilkTea, kUnchanged},
             {IdleHasShineAsleep, kUnchanged}};
    drops = {{Idle, EnumObject::Test, IdleHasTest},
             {Idle, EnumObject::MilkTea, IdleHasShine},
             {IdleHasShine, EnumObject::Test, IdleHasShineDrinkMilkTea}};
    emptied = {{IdleHasTest, Idle}};
    forgets = Forgets::WhenTheItemLeaves;
  }

 private:
  void ShowTest() override {
    const Row* row = GetStatusManWitCase(EnumObject::Test);
    if (Dropped(Idle, EnumObject::Test) && row && row->drop.action == EnumActionPlayer::Sleep)
      return Become(IdleHasShineAsleep);
    Super::ShowTest();
  }
};

REGISTER(Sofa);

}  // namespace tarnwick
