#include "game/prelude.h"
#include "game/props/click/start_search.h"

namespace tarnwick {

NAMED_ENUM(StudentLockerState, None, Close, Open);

/// A school locker, with something useful inside or a reason to start the search.
class StudentLocker : public WithState<StudentLockerState, ObjectToClick> {
  using enum StudentLockerState;

 public:
  StudentLocker() { looks = {{Close, "Shut"}}; }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(objInLocker));
  }

  void ClickAction() override {
    if (!Is(Close)) return;
    canPickup = true;
    Become(Open);
    PlaySoundFX(Clip::open);
    SetShown(objInLocker, true);
    if (listAction.empty()) return;
    AlarmGirl();
    Girl().StartAction(listAction);
    StartSearchIfCase(listAction[0]);
  }

  Ref<Object> objInLocker;
};

REGISTER(StudentLocker);

}  // namespace tarnwick
