#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(HoleWallState, None, Idle);

/// The hole behind the bookcase. It tells the bookcase and the red button when the test is in.
class HoleWall : public ReactiveProp<HoleWallState> {
  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(objTest));
  }

  void ShowTest() override {
    if (tagCur != EnumObject::Test) return;
    SetShown(objTest, true);
    PostEvent(EventID::HasTest);
  }

  Ref<Object> objTest;
};

REGISTER(HoleWall);

}  // namespace tarnwick
