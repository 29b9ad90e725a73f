#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(RefereeChairState, None, Idle, IdleNotReferee, IdleNotPeter, IdleNoOne,
           IdleNotRefereePool, IdleHasRefereePool);

/// The referee's high chair. Its state says who is still there to see the girl come near.
class RefereeChair : public ReactiveProp<RefereeChairState> {
  using enum RefereeChairState;

  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(objNoteBook));
    f.Optional(FIELD(objNoteBookAloft));
    f.Optional(FIELD(objTest));
  }

  void Start() override {
    Listen(EventID::RefereeBellyHug, [this] {
      if (Is(Idle)) return Become(IdleNotReferee);
      if (Is(IdleNotPeter)) return Become(IdleNoOne);
      if (Is(IdleHasRefereePool)) return Become(IdleNotRefereePool);
    });
    Listen(EventID::PeterWalkBellyHug, [this] {
      if (Is(Idle)) return Become(IdleNotPeter);
      if (Is(IdleNotReferee)) return Become(IdleNoOne);
    });
  }

  void ShowTest() override {
    // Shown once she has climbed up and left it there, not while it is still in her hand.
    if (Dropped(IdleNotRefereePool, EnumObject::Test)) Later([this] { SetShown(objTest, true); });
    if (!Is(IdleNoOne)) return;
    SetShown(objNoteBookAloft, false);
    SetShown(objNoteBook, true);
  }

  void ClickAction() override {
    if (!Is(IdleNotRefereePool)) return;
    canPickup = true;
    Girl().PlayListAction(listAction);
  }

  /// The notebook once it has fallen, and its picture up on the chair until then.
  Ref<Object> objNoteBook, objNoteBookAloft;
  /// The test, left up on the seat of the empty pool chair.
  Ref<Object> objTest;
};

REGISTER(RefereeChair);

}  // namespace tarnwick
