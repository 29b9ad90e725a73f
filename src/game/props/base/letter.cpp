#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(LetterState, None, Idle, NoGrandPa);

/// Grandpa's envelope. Once he has left it, the test can be sealed inside.
class Letter : public ReactiveProp<LetterState> {
  using enum LetterState;

 public:
  Letter() { forgets = Forgets::WhenTheItemLeaves; }

 private:
  void Check() override {
    Super::Check();
    ExpectIcon(EnumObject::Letter);
  }

  void Start() override {
    Listen(EventID::FanWithBadSock, [this] {
      if (Is(Idle)) Become(NoGrandPa);
    });
  }

  void ShowTest() override {
    if (!Dropped(NoGrandPa, EnumObject::Test)) return;
    Manager().PopupPickup(EnumObject::Letter);
    DisActive();
  }
};

REGISTER(Letter);

}  // namespace tarnwick
