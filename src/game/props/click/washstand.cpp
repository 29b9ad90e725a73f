#include "game/prelude.h"

namespace tarnwick {

/// A basin, in which the test lies in plain view.
class Washstand : public ObjectToHide {
  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(objTest));
  }

  void ShowTest() override {
    if (tagCur == EnumObject::Test) SetShown(objTest, true);
  }

  void OnSearcherTouch(EnumAction action) override {
    if (action == EnumAction::FindStand && !std::exchange(flagCollisionWithMama, true))
      SetShown(objTest, false);
  }

  Ref<Object> objTest;
  bool flagCollisionWithMama = false;
};

REGISTER(Washstand);

}  // namespace tarnwick
