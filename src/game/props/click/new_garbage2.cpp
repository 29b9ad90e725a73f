/*
 * Tips the basket once and reveals what it held, with the upright state deciding whether the girl
 * is alarmed.
 */
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(NewGarbage2State, None, Idle, Drop, IdleManyTrash, DropWithManyTrash);

/// A waste-paper basket that tips out what it holds. An overfull one makes a racket.
class NewGarbage2 : public WithState<NewGarbage2State, ObjectToClick> {
  using enum NewGarbage2State;

 public:
  NewGarbage2() {
    looks = {{Idle, "Standing"},
             {IdleManyTrash, "Standing"},
             {Drop, "Tipped"},
             {DropWithManyTrash, "Avalanche"}};
  }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(objInGarbage));
  }

  void ClickAction() override {
    if (!Is(Idle, IdleManyTrash)) return;
    canPickup = true;
    Become(Is(Idle) ? Drop : DropWithManyTrash);
    SetShown(objInGarbage, true);
    // Become has already run, so this tests the result. Idle gave Drop and ends with a click;
    // IdleManyTrash gave DropWithManyTrash and goes on to the alarm and listAction.
    if (Is(Drop)) return PlaySoundFX(Clip::click);
    AlarmGirl();
    Girl().PlayListAction(listAction);
  }

  Ref<Object> objInGarbage;
};

REGISTER(NewGarbage2);

}  // namespace tarnwick
