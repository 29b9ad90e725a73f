#include "game/prelude.h"
#include "game/props/click/start_search.h"

namespace tarnwick {

NAMED_ENUM(DoorState, None, Open, Close);

/// A door. Whoever is behind it may be the searcher.
class Door : public WithState<DoorState, ObjectToClick> {
  using enum DoorState;

 public:
  Door() { looks = {{Close, "Shut"}}; }

 private:
  void ClickAction() override {
    Super::ClickAction();
    Become(Open);
    PlaySoundFX(Clip::doorOpen);
    if (listAction.empty()) return;
    AlarmGirl();
    Girl().StartAction(listAction);
    StartSearchIfCase(listAction[0]);
  }
};

REGISTER(Door);

}  // namespace tarnwick
