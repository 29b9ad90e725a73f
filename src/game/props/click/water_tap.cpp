#include "game/prelude.h"
#include "game/props/click/water_hose.h"

namespace tarnwick {

NAMED_ENUM(WaterTapState, None, Idle, SplashWater, IdleHasListAction);

/// A garden standpipe. It feeds a hose, or else fills a pot and soaks whoever simply opens it. Once
/// the hose is aimed to the right, a tap makes her do `listAction2`.
class WaterTap : public ReactiveProp<WaterTapState, ObjectToClickTwoWays> {
  using enum WaterTapState;

 public:
  WaterTap() { looks = {{Idle, "Off"}, {IdleHasListAction, "Off"}, {SplashWater, "Splashing"}}; }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(waterHose));
  }

  void ClickAction() override {
    if (waterHose) FeedHose();
    if (!Is(IdleHasListAction)) return;
    canPickup = true;
    Girl().PlayListAction(listAction);
    PlaySoundFX(Clip::water);
    Become(SplashWater);
  }

  void FeedHose() {
    PlaySoundFX(Clip::waterSupply);
    if (waterHose->statusCur == WaterHoseState::Idle_Right) {
      listAction = listAction2;
      Super::ClickAction();
      PostEvent(EventID::HasWater);
    } else {
      canPickup = true;
      Girl().PlayListAction(listAction);
    }
    waterHose->LeakWater();
  }

  void ShowTest() override {
    if (!Dropped(IdleHasListAction, EnumObject::BigPot)) return;
    Manager().PopupPickup(EnumObject::BigPotHasWater);
    Manager().HideObjectDrag(EnumObject::BigPot);
  }

  Ref<WaterHose> waterHose;
};

REGISTER(WaterTap);

}  // namespace tarnwick
