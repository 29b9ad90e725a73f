/*
 * Runs each drop through the table, then compares the state before and after to decide on smoke,
 * events and the girl's reaction.
 */
#include "game/props/base/mixing_bottle.h"

namespace tarnwick {

NAMED_ENUM(EmptyBottleState, None, Empty, GreenLiquid, BlueLiquid, Mixture, HasTest);

/// A flask. The test goes in first; both liquids together dissolve it in smoke.
class EmptyBottle : public MixingBottle<EmptyBottleState> {
  using enum EmptyBottleState;

 public:
  EmptyBottle() {
    looks = {{GreenLiquid, "Green"}, {BlueLiquid, "Blue"}};
    drops = {{Empty, EnumObject::Test, HasTest},
             {HasTest, EnumObject::BlueBottle, BlueLiquid},
             {HasTest, EnumObject::GreenBottle, GreenLiquid},
             {GreenLiquid, EnumObject::BlueBottle, Mixture},
             {BlueLiquid, EnumObject::GreenBottle, Mixture}};
  }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    Needed(f, FIELD(objSmoke));
  }

  void ShowTest() override {
    const EmptyBottleState before = statusCur;
    Super::ShowTest();
    // An unchanged state means that no row took the drop, so nothing below may run.
    if (Is(before)) return;
    if (Is(Mixture)) {
      PostEvent(EventID::BigSmoke);
      Girl().StartWait_FindTest();
    }
    DelayMixing();
    // Whether it smokes is worked out now and kept, so a later state change cannot alter it.
    // BlueLiquid gives true, Mixture and HasTest give false.
    Later([this, smokes = Is(GreenLiquid, BlueLiquid)] { objSmoke->SetActive(smokes); });
  }

  Ref<Object> objSmoke;
};

REGISTER(EmptyBottle);

}  // namespace tarnwick
