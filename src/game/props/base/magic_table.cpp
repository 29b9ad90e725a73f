#include "game/level/smoke_particle.h"
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(MagicTableState, None, Idle, HasDoubleTest, HasTest);

/// A conjuror's table: one wand makes the test vanish, the other makes two of it. Either is left
/// lying there, so that what was done to the test can be seen.
class MagicTable : public ReactiveProp<MagicTableState> {
  using enum MagicTableState;

  void Declare(Fields& f) override {
    Super::Declare(f);
    Needed(f, FIELD(objSmoke));
    Needed(f, FIELD(posSmoke));
    Needed(f, FIELD(objDoubleTest));
    Needed(f, FIELD(objTest));
    Needed(f, FIELD(objWand));
    Needed(f, FIELD(objBentWand));
  }

  void ShowTest() override {
    if (Dropped(Idle, EnumObject::MagicWand2)) {
      Conjure();
      Later([this] {
        objDoubleTest->SetActive(true);
        objBentWand->SetActive(true);
        statusCur = HasDoubleTest;
      });
    } else if (Dropped(Idle, EnumObject::MagicWand)) {
      Conjure();
      objTest->SetActive(true);
      Later([this] {
        objTest->SetActive(false);
        objWand->SetActive(true);
      });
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
  /// Each wand, laid down on the table once its trick is done.
  Ref<Object> objWand, objBentWand;
};

REGISTER(MagicTable);

}  // namespace tarnwick
