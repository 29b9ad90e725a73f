#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(DoorGardenState, None, Open, Close, BoxHasCat);

/// A garden gate. Opening it brings the searcher, unless the bell and the cats have lured her out.
class DoorGarden : public ReactiveProp<DoorGardenState, ObjectToClick> {
  using enum DoorGardenState;

 public:
  DoorGarden() { looks = {{Close, "Shut"}, {BoxHasCat, "Open"}}; }

 private:
  void Start() override {
    Super::Start();
    Listen(EventID::RingBellWhenHasCat, [this] {
      Become(BoxHasCat);
      canPickup = true;
      listAction.clear();
    });
  }

  void ClickAction() override {
    Super::ClickAction();
    PlaySoundFX(Clip::doorOpen);
    Become(Open);
    if (listAction.empty() || !listAction.front().endStep) return;
    // Her action starts over, now that she knows which way to face.
    AlarmGirl();
    Girl().StartAction(listAction);
    Manager().ChooseCase(listAction.front().iDListStep);
    if (Manager().idListStepChoose != IDListStep::None) Manager().StartFindTest();
  }
};

REGISTER(DoorGarden);

}  // namespace tarnwick
