/*
 * Takes one thing while Idle. An egg sets HasEgg and leaves the rest to the Egg itself, whose
 * routine cracks, hatches and gives the shell; the test is merely shown until the searcher looks.
 */
#include "game/prelude.h"
#include "game/props/base/egg.h"

namespace tarnwick {

NAMED_ENUM(HatcherState, None, Idle, HasTest, HasEgg);

/// An incubator. It hatches the egg, but its glass dome hides nothing.
class Hatcher : public ReactiveProp<HatcherState> {
  using enum HatcherState;

 public:
  Hatcher() { forgets = Forgets::WhenTheItemLeaves; }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    Needed(f, FIELD(objEgg));
    f.Optional(FIELD(objTest));
  }

  void ShowTest() override {
    if (Dropped(Idle, EnumObject::Egg)) {
      Become(HasEgg);
      objEgg->SetActive();
      objEgg->HatcheEgg();
    } else if (Dropped(Idle, EnumObject::Test)) {
      Become(HasTest);
      SetShown(objTest, true);
    }
  }

  void OnSearcherTouch(EnumAction action) override {
    // HasTest is tested first, so a touch on an empty hatcher never reaches FirstTouch.
    if (Is(HasTest) && FirstTouch(action == EnumAction::FindSit)) SetShown(objTest, false);
  }

  Ref<Egg> objEgg;
  Ref<Object> objTest;
};

REGISTER(Hatcher);

}  // namespace tarnwick
