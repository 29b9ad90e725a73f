#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(BedState, None, Idle, HasTest);

/// The test lies under it until the searcher crouches to look.
class Bed : public ReactiveProp<BedState> {
  using enum BedState;

  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(objTest));
  }

  void ShowTest() override {
    if (!Dropped(Idle, EnumObject::Test)) return;
    SetShown(objTest, true);
    statusCur = HasTest;
  }

  void OnSearcherTouch(EnumAction action) override {
    if (Is(HasTest) && action == EnumAction::FindSit) SetShown(objTest, false);
  }

  Ref<Object> objTest;
};

REGISTER(Bed);

}  // namespace tarnwick
