#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(SnakeState, None, Idle);

/// It can be caught with the racket. Bare hands are a mistake.
class Snake : public ReactiveProp<SnakeState> {
  using enum SnakeState;

 public:
  Snake() { looks = {{Idle, kUnchanged}}; }  // It only sways, in the animator's one state.

 private:
  void Check() override {
    Super::Check();
    ExpectIcon(EnumObject::Snake);
  }

  void ShowTest() override {
    if (!Dropped(Idle, EnumObject::Racket)) return;
    DisActive();
    Manager().PopupPickup(EnumObject::Snake);
  }

  void ClickAction() override {
    if (!Is(Idle)) return;
    canPickup = true;
    PlaySoundFX(Clip::click);
    Later([this] { DisActive(); });
    Girl().PlayListAction(listAction);
  }
};

REGISTER(Snake);

}  // namespace tarnwick
