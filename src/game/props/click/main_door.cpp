#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(MainDoorState, None, Open, Close, CloseHasMama, CloseNoMama, CloseHasBlinds,
           CloseHasBlindsMama);

/// The house door. Once Mama is busy with her make-up, a tap raises its blinds and another opens
/// it.
class MainDoor : public ReactiveProp<MainDoorState, ObjectToClick> {
  using enum MainDoorState;

 public:
  MainDoor() {
    looks = {{Close, 1}, {CloseHasMama, 1},   {CloseNoMama, 1},
             {Open, 2},  {CloseHasBlinds, 3}, {CloseHasBlindsMama, 3}};
  }

 private:
  void Start() override {
    Super::Start();
    Listen(EventID::MamaMakeup, [this] { Become(CloseHasBlinds); });
  }

  void ClickAction() override {
    if (Is(CloseHasBlinds)) {
      PlaySoundFX(Clip::click);
      Become(Close);
    } else if (Is(Close)) {
      PlaySoundFX(Clip::doorOpen);
      canPickup = true;
      Become(Open);
    }
  }
};

REGISTER(MainDoor);

}  // namespace tarnwick
