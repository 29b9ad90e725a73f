#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(BeeHiveState, None, Idle);

/// A wild hive, which only a girl in a face mask can take down.
class BeeHive : public ReactiveProp<BeeHiveState, ObjectToClick> {
  using enum BeeHiveState;

 public:
  BeeHive() { looks = {{Idle, kUnchanged}}; }  // It only swings, in the animator's one state.

 private:
  void ClickAction() override {
    canPickup = true;
    Girl().PlayListAction(listAction);
    AlarmGirl();
  }

  void ShowTest() override {
    if (!Dropped(Idle, EnumObject::PPEFace)) return;
    canPickup = true;
    // Just after her action has handed control back: nothing is received while input is blocked.
    After(1.05f, [this] {
      Manager().PopupPickup(EnumObject::BeeHive);
      DisActive();
    });
  }
};

REGISTER(BeeHive);

}  // namespace tarnwick
