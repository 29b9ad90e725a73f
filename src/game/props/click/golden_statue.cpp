/*
 * One tap topples the statue for good and has the girl play listAction.
 */
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(GoldenStatueState, None, Idle, Drop);

/// A trophy statue that topples at a touch.
class GoldenStatue : public WithState<GoldenStatueState, ObjectToClick> {
  using enum GoldenStatueState;

 public:
  GoldenStatue() { looks = {{Idle, "Upright"}, {Drop, "Fallen"}}; }

 private:
  void Check() override {
    Super::Check();
    ExpectPos(Drop);
  }

  void ChangeAnim() override {
    Super::ChangeAnim();
    // The fallen statue lies elsewhere, so its position is set together with its look; Check
    // expects a position for Drop for this reason.
    if (Is(Drop)) SetPos();
  }

  void ClickAction() override {
    if (!Is(Idle)) return;
    canPickup = true;
    Become(Drop);
    Girl().PlayListAction(listAction);
  }
};

REGISTER(GoldenStatue);

}  // namespace tarnwick
