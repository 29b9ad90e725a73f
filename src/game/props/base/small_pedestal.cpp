/*
 * The drops table moves the state when the test arrives, while ShowTest handles the marbles itself
 * because they also need their object switched on.
 */
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(SmallPedestalState, None, Idle, IdleHasMarbles, IdleHasTest, IdleHasMarblesTest);

/// A display column, which marbles make hard to walk up to.
class SmallPedestal : public ReactiveProp<SmallPedestalState> {
  using enum SmallPedestalState;

 public:
  SmallPedestal() { drops = {{Idle, EnumObject::Test, IdleHasTest}}; }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    Needed(f, FIELD(objMarbles));
    f.Optional(FIELD(objTest));
  }

  void ShowTest() override {
    // Has to come before the next line, where a drop of the test leaves for the base class.
    if (tagCur == EnumObject::Test) SetShown(objTest, true);
    if (!Dropped(Idle, EnumObject::ManyMarbles)) return Super::ShowTest();
    Become(IdleHasMarbles);
    objMarbles->SetActive(true);
  }

  Ref<Object> objMarbles, objTest;
};

REGISTER(SmallPedestal);

}  // namespace tarnwick
