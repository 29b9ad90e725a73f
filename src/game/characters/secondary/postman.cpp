/*
 * Handles what is held out to the postman. A bare test is shown in his hand and can be taken back,
 * which returns him to HoldBrownLetter. A letter brings HoldWhiteLetter, then a walk at whose end
 * he is deactivated.
 */
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(PostmanState, None, HoldBrownLetter, HoldTest, HoldWhiteLetter, WalkTurnFace);

/// He takes away anything in an envelope, and holds up anything that is not.
class Postman : public Character<PostmanState> {
  using enum PostmanState;

 public:
  Postman() {
    drops = {{HoldBrownLetter, EnumObject::Test, HoldTest}};
    touches = {{HoldTest, EnumAction::FindStand, HoldBrownLetter}};
  }

  void EnterWalkTurnFace() {
    Manager().LockButtonCamera();
    Walk(2, Turn::No).Then([this] {
      DepthFromHeight();
      DisActive();
    });
  }

 private:
  void Check() override {
    Super::Check();
    ExpectWalk(WalkTurnFace);
  }

  void ChangeAnim() override {
    Super::ChangeAnim();
    if (Is(WalkTurnFace)) SetPos();
  }

  void ShowTest() override {
    // The letter is accepted in HoldBrownLetter alone, so while he holds up the test it must be
    // taken back first.
    if (!Dropped(HoldBrownLetter, EnumObject::Letter)) return Super::ShowTest();
    Become(HoldWhiteLetter);
    BecomeLater(WalkTurnFace);
  }
};

REGISTER(Postman, "Postman_HoldBrownLetterFMS", "Postman_HoldTestFMS", "Postman_HoldWhiteLetterFMS",
         {"Postman_WalkTurnFaceFMS", &Postman::EnterWalkTurnFace});

}  // namespace tarnwick
