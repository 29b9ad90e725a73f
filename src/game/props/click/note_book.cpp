#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(NoteBookState, None, Idle);

/// The referee's notebook. With the test inside, he comes back for it.
class NoteBook : public ReactiveProp<NoteBookState, PickObject> {
  using enum NoteBookState;

 public:
  NoteBook() { looks = {{Idle, kUnchanged}}; }  // Its one picture is the animator's.

 private:
  void ShowTest() override {
    if (tagCur != EnumObject::Test) return;
    PostEvent(EventID::RefereeWalkNormal);
    Girl().ChangeAnim(EnumActionPlayer::IdleNotTest);
  }
};

REGISTER(NoteBook);

}  // namespace tarnwick
