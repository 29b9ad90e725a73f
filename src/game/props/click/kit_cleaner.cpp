#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(KitCleanerState, None, Idle, Drop);

/// A caddy of cleaning things that a tap knocks over.
class KitCleaner : public WithState<KitCleanerState, ObjectToClick> {
  using enum KitCleanerState;

 public:
  KitCleaner() { looks = {{Idle, "Upright"}, {Drop, "Spilled"}}; }

 private:
  void ClickAction() override {
    if (!Is(Idle)) return;
    PlaySoundFX(Clip::click);
    canPickup = true;
    Become(Drop);
    AlarmGirl();
    Girl().PlayListAction(listAction);
  }
};

REGISTER(KitCleaner);

}  // namespace tarnwick
