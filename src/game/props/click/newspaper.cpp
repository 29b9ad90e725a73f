#include "game/prelude.h"

namespace tarnwick {

/// A newspaper: something to pick up, or a poor cover for the test.
class Newspaper : public ObjectToHide {
  void Check() override {
    Super::Check();
    ExpectIcon(enumObject);
  }

  void ClickAction() override {
    canPickup = true;
    Manager().PopupPickup(enumObject);
    DisActive();
  }
};

REGISTER(Newspaper);

}  // namespace tarnwick
