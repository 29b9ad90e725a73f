#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(MattressState, None, Idle, HasTest);

/// Anything can be pushed under it, but only the test peeps out.
class Mattress : public ReactiveProp<MattressState> {
  using enum MattressState;

  void Declare(Fields& f) override {
    Super::Declare(f);
    Needed(f, FIELD(objTest));
  }

  void ShowTest() override {
    if (!Is(Idle)) return;
    statusCur = HasTest;
    if (tagCur == EnumObject::Test) objTest->SetActive(true);
  }

  void OnSearcherTouch(EnumAction action) override {
    if (Is(HasTest) && FirstTouch(action == EnumAction::FindSit)) SetShown(objTest, false);
  }

  Ref<Object> objTest;
};

REGISTER(Mattress);

}  // namespace tarnwick
