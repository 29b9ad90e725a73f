/*
 * Dresses the mannequin step by step until it can take a blow. A click in Sit_Nude starts the
 * dressing, whose hook leads on to Stand_WearClothes. Two given objects then complete it as
 * Stand_Full, which passes by itself to StandWait, where the event for the blow takes effect.
 */
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(DummyState, None, Sit_Nude, Stand_WearClothes, Stand_Full, StandWait, HurtButt,
           DrawFace_NotTourpee, WearTourpee_NotFace, WearClothes_Doing);

/// A wooden mannequin. Given clothes, a face and hair, it takes the girl's scolding for her.
class Dummy : public Character<DummyState> {
  using enum DummyState;

 public:
  Dummy() {
    // The two objects may come in either order. DrawPen first goes through DrawFace_NotTourpee,
    // Tourpee first through WearTourpee_NotFace, and both routes end in Stand_Full.
    drops = {{Stand_WearClothes, EnumObject::DrawPen, DrawFace_NotTourpee},
             {Stand_WearClothes, EnumObject::Tourpee, WearTourpee_NotFace},
             {DrawFace_NotTourpee, EnumObject::Tourpee, Stand_Full},
             {WearTourpee_NotFace, EnumObject::DrawPen, Stand_Full}};
  }

  void EnterWearClothesDoing() { BecomeLater(Stand_WearClothes); }
  void EnterStandFull() { BecomeLater(StandWait); }

 private:
  void Check() override {
    Super::Check();
    ExpectPos(HurtButt);
  }

  void Start() override {
    Super::Start();
    Listen(EventID::MamaHitDummyButt, [this] {
      // A blow that comes before StandWait, even in Stand_Full, is dropped and not kept for later.
      if (!Is(StandWait)) return;
      Become(HurtButt);
      SetPos();
    });
  }

  void ClickAction() override {
    if (!Is(Sit_Nude)) return;
    PlaySoundFX(Clip::click);
    canPickup = true;
    Become(WearClothes_Doing);
    Girl().StartAction(listAction);
  }
};

REGISTER(Dummy, "DummyNudeSitFMS", {"DummyWearClothesDoingFMS", &Dummy::EnterWearClothesDoing},
         "DummyWearClothesFMS", "DummyDrawFaceNotTourpeeFMS", "DummyWearTourpeeNotFaceFMS",
         {"DummyStandFullFMS", &Dummy::EnterStandFull}, "DummyStandWaitFMS", "DummyHurtAssFMS");

}  // namespace tarnwick
