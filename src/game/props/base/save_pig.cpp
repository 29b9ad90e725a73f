#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(SavePigState, None, Idle, IdleWithTest, Break);

/// A piggy bank: the test fits its slot, and a hammer gets its coin out.
class SavePig : public ReactiveProp<SavePigState> {
  using enum SavePigState;

 public:
  SavePig() {
    looks = {{Idle, "Whole"}, {Break, "Broken"}, {IdleWithTest, "HasTest"}};
    drops = {{Idle, EnumObject::Hammer, Break}, {Idle, EnumObject::Test, IdleWithTest}};
    touches = {{IdleWithTest, EnumAction::FindStand, Idle}};
  }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    Needed(f, FIELD(coin));
    Needed(f, FIELD(posBreak));
  }

  void ChangeAnim() override {
    Super::ChangeAnim();
    coin->SetActive(Is(Break));
    if (Is(Break)) object().SetPosition(posBreak->Position());
  }

  Ref<Object> coin, posBreak;
};

REGISTER(SavePig);

}  // namespace tarnwick
