/*
 * Steps a poster through lifting, hiding and lowering. A tap takes Idle to FlipNoTest, a dropped
 * test makes that FlipHasTest, and a second tap lowers it to IdleHasTest. Paint dropped before
 * that second tap gives FlipHasTestPain instead, which lowers itself later to IdleHasTestPaint.
 */
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(PosterState, None, Idle, IdleHasTestPaint, IdleHasTest, FlipNoTest, FlipHasTest,
           FlipHasTestPain);

/// A poster to lift, with room for the test behind it. Painted, the test makes a monster.
class Poster : public ReactiveProp<PosterState> {
  using enum PosterState;

 public:
  Poster() {
    showStatusOnStart = false;
    looks = {{Idle, "Flat"},         {IdleHasTestPaint, "Flat"},   {IdleHasTest, "Flat"},
             {FlipNoTest, "Lifted"}, {FlipHasTestPain, "Monster"}, {FlipHasTest, "LiftedOnTest"}};
  }

 private:
  void ShowTest() override {
    if (Dropped(FlipHasTest, EnumObject::PaintBucket)) {
      Become(FlipHasTestPain);
      BecomeLater(IdleHasTestPaint);
    } else if (Dropped(FlipNoTest, EnumObject::Test)) {
      Become(FlipHasTest);
    }
  }

  void OnSearcherTouch(EnumAction action) override {
    if (action != EnumAction::FindStand) return;
    // A plain test leaves the poster lifted with nothing behind it; a painted one brings back the
    // monster.
    if (Is(IdleHasTest)) Become(FlipNoTest);
    if (Is(IdleHasTestPaint)) Become(FlipHasTestPain);
  }

  void ClickAction() override {
    if (!Is(Idle, FlipHasTest)) return;
    PlaySoundFX(Clip::click);
    // Returns without setting canPickup, which only the second, lowering tap does.
    if (Is(Idle)) return Become(FlipNoTest);
    canPickup = true;
    Become(IdleHasTest);
    Girl().PlayListAction(listAction);
  }
};

REGISTER(Poster);

}  // namespace tarnwick
