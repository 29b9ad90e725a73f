/*
 * Runs the nurse's round as a chain of states. A call takes her from Idle to Move, and at the end
 * of that walk she takes the patient and later stops in MoveTurnFaceLeftRight. There she waits for
 * a test, which sends her off on a last walk.
 */
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(MedicalStaffState, None, Move, MoveWithFriend0, MoveTurnFaceLeftRight,
           MoveWithFriend0Test, Idle);

/// The nurse who answers the telephone with a stretcher, and wheels off whatever is on it.
class MedicalStaff : public Character<MedicalStaffState> {
  using enum MedicalStaffState;

 public:
  MedicalStaff() { looks = {{Idle, "Move"}}; }

  void EnterMoveWithFriend0Test() {
    Walk(2, Turn::No).Then([this] { DepthFromHeight(); });
  }

 private:
  void Check() override {
    Super::Check();
    ExpectWalk(Move);
    ExpectWalk(MoveWithFriend0Test);
  }

  void Start() override {
    Super::Start();
    Listen(EventID::CallMedicalStaff, [this] { ChangeStatus(); });
  }

  void ShowTest() override {
    if (!Dropped(MoveTurnFaceLeftRight, EnumObject::Test)) return;
    Later([this] {
      PlaySoundFX(Clip::result_hospitalcar);
      Become(MoveWithFriend0Test);
    });
  }

  void ChangeStatus() {
    // A second call is ignored once she has set out, so the walk can't be started again halfway.
    if (!Is(Idle)) return;
    Become(Move);
    SetPos();
    PlaySoundFX(Clip::result_hospitalcar);
    // The lock is held for the whole walk and released in TakePatient, so a new way of ending the
    // walk must release it too.
    Manager().LockButtonCamera();
    Walk(6, Turn::No).Then([this] { TakePatient(); });
  }

  void TakePatient() {
    DepthFromHeight();
    // Friend_0 hides his sprite on this event if he has fainted, and the next line shows her with
    // him, so he passes from the one picture to the other.
    PostEvent(EventID::Friend_0IntoBed);
    Become(MoveWithFriend0);
    Manager().UnlockButtonCamera();
    BecomeLater(MoveTurnFaceLeftRight);
  }
};

REGISTER(MedicalStaff, "MedicalStaffMoveFMS", "MedicalStaffMoveWithFriend0FMS",
         "MedicalStaffTurnFaceLeftRightFMS",
         {"MedicalStaffWithFriend0TestFMS", &MedicalStaff::EnterMoveWithFriend0Test});

}  // namespace tarnwick
