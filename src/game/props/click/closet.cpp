/*
 * A tap opens the cupboard, alerts the girl and starts the search with the case of the first
 * listAction entry, all before the base class handles the tap.
 */
#include "game/prelude.h"
#include "game/props/click/start_search.h"

namespace tarnwick {

NAMED_ENUM(ClosetState, None, Close, Open);

/// A cupboard. Opening it starts the search.
class Closet : public WithState<ClosetState, ObjectToClick> {
  using enum ClosetState;

 public:
  Closet() { looks = {{Close, "Shut"}}; }

 private:
  void Check() override {
    Super::Check();
    // The emptiness test comes first so that entry 0 is not read from an empty list.
    const bool hasCase = !listAction.empty() && listAction[0].iDListStep != IDListStep::None;
    if (IsInLevel() && !hasCase) Complain("listAction must begin with an entry that has a case");
  }

  void ClickAction() override {
    PlaySoundFX(Clip::doorOpen);
    AlarmGirl();
    Become(Open);
    if (!listAction.empty()) StartSearch(listAction[0].iDListStep);
    Super::ClickAction();
  }
};

REGISTER(Closet);

}  // namespace tarnwick
