#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(EggShellState, None, Idle, HasTest, Brocken);

/// The empty shell in the nest. With the test inside, glue makes it an egg again.
class EggShell : public ReactiveProp<EggShellState> {
  using enum EggShellState;

 public:
  EggShell() {
    looks = {{Idle, "Open"}, {Brocken, "Glued"}};
    drops = {{Idle, EnumObject::Test, HasTest}};
    forgets = Forgets::WhenTheItemLeaves;
  }

 private:
  void ShowTest() override {
    if (!Dropped(HasTest, EnumObject::Glue)) return Super::ShowTest();
    Run(DelayToHideTest());
  }

  /// It is in the girl's hands for a second.
  Routine DelayToHideTest() {
    const Ref<Drawing> sprite = object().Get<Drawing>();
    sprite->enabled = false;
    co_await Seconds(1);
    sprite->enabled = true;
    Become(Brocken);
  }
};

REGISTER(EggShell);

}  // namespace tarnwick
