#include "game/prelude.h"
#include "game/props/click/blinds.h"

namespace tarnwick {

NAMED_ENUM(MainDoorState, None, Open, Close, CloseHasMama, CloseNoMama, CloseHasBlinds,
           CloseHasBlindsMama);

/// The house door. Its blinds come down once Mama is busy with her make-up.
class MainDoor : public WithBlinds<ReactiveProp<MainDoorState, ObjectToClick>> {
  using enum MainDoorState;

 public:
  MainDoor() {
    looks = {{Close, "Shut"},
             {CloseHasMama, "Shut"},
             {CloseNoMama, "Shut"},
             {CloseHasBlinds, "Blinds"},
             {CloseHasBlindsMama, "Blinds"}};
  }

 private:
  void Start() override {
    Super::Start();
    Listen(EventID::MamaMakeup, [this] { Become(CloseHasBlinds); });
  }
};

REGISTER(MainDoor);

}  // namespace tarnwick
