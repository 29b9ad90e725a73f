/*
 * Changes a hole by what is dropped into it, with the item's row deciding first. ShowTest looks up
 * that row, obeys its statusChange if there is one, then tries the two drops that bring other
 * objects into view, and leaves the rest to the drops table. The searcher's FallingIntoAHole touch
 * springs the trap once artificial glass covers it.
 */
#include "game/prelude.h"
#include "game/props/base/park_benches.h"

namespace tarnwick {

NAMED_ENUM(HoleState, None, SmallHole, Digging, Fill, FillbyArtificialGlass, FallingIntoAHole,
           HasTest, HasSaddle, HasSnake, HasWater, HasCement);

/// A hole in the ground, to dig, fill or make a trap of. A row's `statusChange` overrules its own
/// rules.
class Hole : public ReactiveProp<HoleState> {
  using enum HoleState;

 public:
  Hole() {
    looks = {{SmallHole, "Small"}, {FillbyArtificialGlass, "Small"},
             {Digging, "Dug"},     {HasSaddle, "Dug"},
             {Fill, "Filled"},     {FallingIntoAHole, "Fallen"}};
    drops = {{SmallHole, EnumObject::Shole, Digging}, {Digging, EnumObject::Test, Fill}};
  }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(objArtificialGlass));
    f.Optional(FIELD(objRoadBlock));
    f.Optional(FIELD(posRoadBlock));
    f.Optional(FIELD(objSaddle));
    f.Optional(FIELD(objParkBenches));
  }

  void Check() override {
    Super::Check();
    // ShowTest reads the position of posRoadBlock whenever objRoadBlock is set, so the two must
    // come together.
    if (objRoadBlock && !posRoadBlock) Complain("objRoadBlock needs a posRoadBlock");
    if (!objArtificialGlass && Takes(EnumObject::ArticifialGlass))
      Complain("a row for ArticifialGlass needs an objArtificialGlass");
  }

  void ChangeAnim() override {
    if (Is(SmallHole)) SetShown(objArtificialGlass, false);
    Super::ChangeAnim();
  }

  void ShowTest() override {
    const Row* row = GetStatusManWitCase(tagCur);
    // An item with no row is refused here, even if the drops table names it.
    if (!row) return;
    // A row for the test with HasSnake skips the table: the hole goes straight to HasSnake from
    // whatever state it is in, and Reveal alarms the girl.
    if (row->statusChange != None) {
      Become(row->statusChange);
      Reveal();
    } else if (Dropped(Digging, EnumObject::ArticifialGlass)) {
      Become(FillbyArtificialGlass);
      objArtificialGlass->SetActive(true);
      if (objParkBenches) objParkBenches->ChangeStatus();
    } else if (Dropped(HasTest, EnumObject::RoadBlock) && objRoadBlock) {
      objRoadBlock->SetActive(true);
      objRoadBlock->SetPosition(posRoadBlock->Position());
    } else {
      Super::ShowTest();
    }
  }

  void Reveal() {
    if (Is(HasSaddle)) SetShown(objSaddle, true);
    if (!Is(HasSnake)) return;
    AlarmGirl();
    Girl().ChangeAnimSurprise();
  }

  void OnSearcherTouch(EnumAction action) override {
    if (FirstTouch(action == EnumAction::FallingIntoAHole) && Is(FillbyArtificialGlass))
      Become(FallingIntoAHole);
  }

  Ref<Object> objArtificialGlass, objRoadBlock, posRoadBlock, objSaddle;
  Ref<ParkBenches> objParkBenches;
};

REGISTER(Hole);

}  // namespace tarnwick
