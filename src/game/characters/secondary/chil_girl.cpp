#include "game/prelude.h"
#include "game/props/click/new_main_door.h"

namespace tarnwick {

NAMED_ENUM(ChilGirlState, None, StandWannaCandy, ReceiveCandy);

/// The little girl next door, who takes anything that looks like a sweet indoors.
class ChilGirl : public Character<ChilGirlState> {
  using enum ChilGirlState;

 public:
 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(objDoor));
    f.Optional(FIELD(chilBoy));
  }

  void ShowTest() override {
    if (!Dropped(StandWannaCandy, EnumObject::FakeCandy)) return;
    Become(ReceiveCandy);
    Later([this] { GoIndoors(); });
  }

  void GoIndoors() {
    if (!objDoor) return;
    objDoor->CloseAnim();
    DisActive();
    SetShown(chilBoy, false);
  }

  Ref<NewMainDoor> objDoor;
  Ref<Object> chilBoy;
};

REGISTER(ChilGirl, "ChilGirlWannaCandyFMS", "ChilGirlReceiveCandyFMS");

}  // namespace tarnwick
