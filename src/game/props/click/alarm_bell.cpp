/*
 * The bell rings once, on a tap in Idle, which alerts the girl and plays one of two action lists.
 * The choice depends on whether BoxHasCat was heard before the tap; one heard later changes
 * nothing.
 */
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(AlarmBellState, None, Idle, Ring);

/// A doorbell. With kittens waiting in a box, ringing it lures the searcher to them.
class AlarmBell : public WithState<AlarmBellState, ObjectToClickTwoWays> {
  using enum AlarmBellState;

 public:
  AlarmBell() { looks = {{Idle, "Still"}, {Ring, "Ringing"}}; }

 private:
  void Check() override {
    Super::Check();
    if (IsInLevel() && listAction2.empty()) Complain("listAction2 needs an entry");
  }

  void Start() override {
    Listen(EventID::BoxHasCat, [this] { hasCats_ = true; });
  }

  void ClickAction() override {
    if (!Is(Idle)) return;
    Become(Ring);
    AlarmGirl();
    // The event carries the case of the first entry, so the list must hold one before it is
    // indexed; Check only complains about an empty list.
    if (hasCats_ && !listAction2.empty())
      PostEvent(EventID::RingBellWhenHasCat, listAction2[0].iDListStep);
    canPickup = true;
    Girl().PlayListAction(hasCats_ ? listAction2 : listAction);
  }

  bool hasCats_ = false;
};

REGISTER(AlarmBell);

}  // namespace tarnwick
