#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(HoneyState, None, Idle, IdleHasTest);

/// A jar of honey: something to pick up, or to stick the test in.
class Honey : public HidingPlace<HoneyState, PickObject> {
  using enum HoneyState;

 public:
  Honey() {
    drops = {{Idle, EnumObject::Test, IdleHasTest}};
    touches = {{IdleHasTest, EnumAction::FindStand, Idle}};
    forgets = Forgets::WhenTheItemLeaves;
  }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(objTest));
  }

  void ChangeAnim() override { SetShown(objTest, Is(IdleHasTest)); }

  Ref<Object> objTest;
};

REGISTER(Honey);

}  // namespace tarnwick
