#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(MagicBeansTreeState, None, OnGround, Grow, HasTest);

/// A bean sprout. Watered with the test at its foot, it carries the test into the clouds.
class MagicBeansTree : public ReactiveProp<MagicBeansTreeState> {
  using enum MagicBeansTreeState;

 public:
  MagicBeansTree() {
    // The test at its foot is hidden under the soil.
    looks = {{OnGround, "Sprout"}, {Grow, "Growing"}, {HasTest, kUnchanged}};
    forgets = Forgets::WhenTheItemLeaves;
  }

 private:
  void ShowTest() override {
    if (Dropped(OnGround, EnumObject::Test)) {
      Become(HasTest);
      Manager().HideTest();
    } else if (Dropped(HasTest, EnumObject::WateringCan)) {
      PlaySoundFX(Clip::magicpoison);
      Become(Grow);
    }
  }

  void ChangeAnim() override {
    Super::ChangeAnim();
    if (Is(Grow)) Run(DelayAnim());
  }

  Routine DelayAnim() {
    co_await NextFixedStep();
    SetInteger("Idle", 0);
  }
};

REGISTER(MagicBeansTree);

}  // namespace tarnwick
