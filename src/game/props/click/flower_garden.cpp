#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(FlowerGardenState, None, Idle, IdleHasGrandPa, IdleHasTest);

/// A flower bed, which nobody may touch until Grandpa has dozed off.
class FlowerGarden : public ReactiveProp<FlowerGardenState, ObjectToClick> {
  using enum FlowerGardenState;

  void Start() override {
    Listen(EventID::GrandPaSleep, [this] { Become(Idle); });
  }

  void ClickAction() override {
    if (!Is(IdleHasGrandPa)) return;
    canPickup = true;
    Girl().PlayListAction(listAction);
    AngerGrandpa();
  }

  void ShowTest() override {
    if (Dropped(IdleHasGrandPa, EnumObject::Test)) AngerGrandpa();
  }

  static void AngerGrandpa() { PostEvent(EventID::GrandPaAngry, Ref(&Girl().object())); }
};

REGISTER(FlowerGarden);

}  // namespace tarnwick
