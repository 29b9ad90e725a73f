#include "game/characters/secondary/chaser.h"

namespace tarnwick {

NAMED_ENUM(MarkState, None, Sit_Sleep, Sit_Wakeup, Run_Angry);

/// A big boy from the top class, asleep on his stool and best left so.
class Mark : public Chaser<MarkState> {
  using enum MarkState;

 public:
  Mark() { showStatusOnStart = false; }

  void EnterSitWakeup() {
    PlaySound(Clip::slip);
    ScareGirlThen(Run_Angry);
  }

  void EnterRunAngry() {
    PlaySound(Clip::maleAngry);
    Chase(Turn::No);
  }

 private:
  void ClickAction() override {
    canPickup = true;
    Girl().PlayListAction(listAction);
    BecomeLater(Sit_Wakeup);
  }
};

REGISTER(Mark, "MarkSleepFMS", {"MarkWakeupFMS", &Mark::EnterSitWakeup},
         {"MarkRunAngryFMS", &Mark::EnterRunAngry});

}  // namespace tarnwick
