/*
 * Trades an apple for an orange: the drop sets Swing, ChangeAnim then starts a timed routine, and
 * that routine hands over the orange and returns to Idle.
 */
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(BlenderState, None, Idle, Swing, SwingApple, HasTest);

/// Makes juice of an apple, and nothing at all of the test.
class Blender : public ReactiveProp<BlenderState> {
  using enum BlenderState;

 public:
  Blender() {
    looks = {{Swing, "Whirling"}};
    emptied = {{HasTest, Idle}};
  }

 private:
  void Check() override {
    Super::Check();
    ExpectIcon(EnumObject::Orange);
  }

  void ShowTest() override {
    if (tagCur == EnumObject::Test) Become(HasTest);
    if (tagCur == EnumObject::GoodApple) Become(Swing);
  }

  void ChangeAnim() override {
    Super::ChangeAnim();
    if (Is(Swing)) Run(DelayGetOrange());
  }

  Routine DelayGetOrange() {
    Manager().LockButtonCamera();
    Manager().NotTouchScreen();
    co_await Seconds(1);
    // Input comes back before the popup, because nothing is handed over while input is blocked.
    Manager().UnlockButtonCamera();
    Manager().UnlockTouchScreen();
    Manager().PopupPickup(EnumObject::Orange);
    Become(Idle);
  }
};

REGISTER(Blender);

}  // namespace tarnwick
