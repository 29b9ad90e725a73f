#include "game/level/smoke_particle.h"
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(MagicTableState, None, Idle, HasDoubleTest, HasTest);

/// A conjuror's table: one wand makes the test vanish, the other makes two of it.
class MagicTable : public ReactiveProp<MagicTableState> {
  using enum MagicTableState;

  void Declare(Fields& f) override {
    Super::Declare(f);
    Needed(f, FIELD(objSmoke));
    Needed(f, FIELD(posSmoke));
    Needed(f, FIELD(objDoubleTest));
    Needed(f, FIELD(objTest));
  }

  void ShowTest() override {
    if (Dropped(Idle, EnumObject::MagicWand2)) {
      Conjure();
      Later([this] {
        objDoubleTest->SetActive(true);
        statusCur = HasDoubleTest;
      });
    } else if (Dropped(Idle, EnumObject::MagicWand)) {
      Conjure();
      objTest->SetActive(true);
      Later([this] { objTest->SetActive(false); });
    }
  }

  /// The wand was what the player dropped, but the trick uses up the test too.
  void Conjure() {
    objSmoke->Show();
    objSmoke->object().SetPosition(posSmoke->Position());
    Manager().HideTest();
  }

  void OnSearcherTouch(EnumAction action) override {
    if (Is(HasDoubleTest) && FirstTouch(action == EnumAction::FindStand))
      objDoubleTest->SetActive(false);
  }

  Ref<SmokeParticle> objSmoke;
  Ref<Object> posSmoke, objDoubleTest, objTest;
};

REGISTER(MagicTable);

}  // namespace tarnwick
