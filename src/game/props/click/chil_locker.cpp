/*
 * A tap opens the cupboard from Close, and what is dropped in decides how it shuts. A test alone
 * leads straight to CloseHasTest, while a cockroach and then a test lead through
 * OpenHasCockroachTest to CloseHasCockroachTest. The searcher's FindStand opens either one again.
 * Child objects are switched partly by state in ChangeAnim and partly in the handlers, so a change
 * to one must be checked against the other.
 */
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(ChilLockerState, None, Lock, Close, Open, OpenHasCockroach, OpenHasCockroachTest,
           CloseHasTest, CloseHasCockroachTest, OpenHasTest);

/// A snack cupboard. The searcher takes the test out of it, unless a cockroach stands guard.
class ChilLocker : public ReactiveProp<ChilLockerState, ObjectToClick> {
  using enum ChilLockerState;

 public:
  ChilLocker() {
    looks = {{Lock, "Locked"},
             {Close, "Shut"},
             {CloseHasTest, "ShutOnTest"},
             {CloseHasCockroachTest, "ShutOnTest"},
             {OpenHasTest, "Open"},
             {OpenHasCockroach, kUnchanged},  // it stays open, and its child shows the cockroach
             {OpenHasCockroachTest, "Open"}};
  }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(objInLocker));
    f.Optional(FIELD(objMamaStick));
    f.Optional(FIELD(objTest));
    f.Optional(FIELD(objCockStock));
  }

  void ChangeAnim() override {
    Super::ChangeAnim();
    if (Is(OpenHasTest, OpenHasCockroachTest)) SetShown(objMamaStick, false);
    if (Is(CloseHasCockroachTest)) SetShown(objCockStock, false);
    // These three shut states put the stick back and hide the contents, so the handlers that shut
    // the cupboard need not do it.
    if (!Is(Close, CloseHasTest, CloseHasCockroachTest)) return;
    SetShown(objMamaStick, true);
    SetShown(objInLocker, false);
    SetShown(objTest, false);
  }

  void ClickAction() override {
    if (!Is(Close)) return;
    PlaySoundFX(Clip::click);
    canPickup = true;
    SetShown(objInLocker, true);
    SetShown(objMamaStick, false);
    Become(Open);
    Girl().PlayListAction(listAction);
  }

  void ShowTest() override {
    if (Dropped(Open, EnumObject::Cockroach)) {
      SetShown(objCockStock, true);
      Become(OpenHasCockroach);
    } else if (Dropped(Open, EnumObject::Test)) {
      Become(CloseHasTest);
    } else if (Dropped(OpenHasCockroach, EnumObject::Test)) {
      Become(OpenHasCockroachTest);
      // Visible only until the delayed change to CloseHasCockroachTest, when ChangeAnim hides it
      // again.
      SetShown(objTest, true);
      BecomeLater(CloseHasCockroachTest);
    }
  }

  void OnSearcherTouch(EnumAction action) override {
    if (!FirstTouch(Is(CloseHasTest, CloseHasCockroachTest) && action == EnumAction::FindStand))
      return;
    SetShown(objTest, true);
    if (Is(CloseHasCockroachTest)) {
      Become(OpenHasCockroachTest);
      SetShown(objCockStock, true);
    } else {
      Become(OpenHasTest);
      // The test vanishes after a moment but the state stays OpenHasTest; beside a cockroach it is
      // left showing.
      Later([this] { SetShown(objTest, false); });
    }
  }

  Ref<Object> objInLocker, objMamaStick, objTest, objCockStock;
};

REGISTER(ChilLocker);

}  // namespace tarnwick
