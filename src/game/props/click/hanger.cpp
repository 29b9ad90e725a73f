#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(HangerState, None, Idle, IdleWithCoat, IdleEmpty, IdleHasTest, IdleTaken);

/// A coat stand. Its one tap gives a lollipop or a coat; with nothing on it, it topples. Without
/// the lollipop (`IdleTaken`), its handbag stays.
class Hanger : public ReactiveProp<HangerState, ObjectToClick> {
  using enum HangerState;

 public:
  Hanger() {
    // The test goes out of sight among what hangs on it.
    looks = {{IdleWithCoat, "Coat"},
             {IdleEmpty, "Empty"},
             {IdleHasTest, kUnchanged},
             {IdleTaken, "Handbag"}};
    drops = {{Idle, EnumObject::Test, IdleHasTest}};
  }

 private:
  void ClickAction() override {
    canPickup = true;
    PlaySoundFX(Clip::click);
    if (Is(Idle)) {
      Become(IdleTaken);
      Manager().PopupPickup(EnumObject::Lollipop);
    } else if (Is(IdleWithCoat)) {
      Become(Idle);
      Manager().PopupPickup(EnumObject::Coat);
    } else if (Is(IdleEmpty)) {
      Animate().Rotate(100, 1).With(Ease::InCubic).Then([] { PostEvent(EventID::HangerDrop); });
    }
  }
};

REGISTER(Hanger);

}  // namespace tarnwick
