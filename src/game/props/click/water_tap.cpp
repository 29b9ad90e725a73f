#include "game/prelude.h"
#include "game/props/click/water_hose.h"

namespace tarnwick {

NAMED_ENUM(WaterTapState, None, Idle, SplashWater, IdleHasListAction);

/// A garden standpipe. It feeds a hose, or else fills a pot and soaks whoever simply opens it.
class WaterTap : public ReactiveProp<WaterTapState, ObjectToClick> {
  using enum WaterTapState;

 public:
  WaterTap() { looks = {{Idle, 1}, {IdleHasListAction, 1}, {SplashWater, 2}}; }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(waterHose));
    f.Optional(FIELD(listAction2));
  }

  void Check() override {
    Super::Check();
    for (const ActionPlayer& action : listAction2) ExpectCase(action.iDListStep);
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
  /// What a tap makes her do once the hose is aimed to the right.
  std::vector<ActionPlayer> listAction2;
};

REGISTER(WaterTap);

}  // namespace tarnwick
