/*
 * The kit object is hidden at Start and shown once the kit is dropped here, when the searcher's
 * animation changes as well.
 */
#include "game/characters/family/mama.h"
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(MakeupTableState, None, Idle, IdleHasKitMakeup);

/// A dressing table. Mama cannot resist the make-up kit on it.
class MakeupTable : public ReactiveProp<MakeupTableState> {
  using enum MakeupTableState;

  void Declare(Fields& f) override {
    Super::Declare(f);
    Needed(f, FIELD(objKitMakeup));
  }

  void Start() override { objKitMakeup->SetActive(false); }

  void ShowTest() override {
    // Only the item is tested, not the state, so another drop of the kit would run the same steps
    // again.
    if (tagCur != EnumObject::KitMakeup) return;
    Become(IdleHasKitMakeup);
    objKitMakeup->SetActive(true);
    Searcher().ChangeAnim(EnumAction::Idle_Funny);
  }

  Ref<Object> objKitMakeup;
};

REGISTER(MakeupTable);

}  // namespace tarnwick
