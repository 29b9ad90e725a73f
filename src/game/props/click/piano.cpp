#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(PianoState, None, Idle, Open, CloseHasTest);

/// The test goes under its lid, and the girl sits down to play.
class Piano : public ReactiveProp<PianoState, ObjectToClick> {
  using enum PianoState;

 public:
  Piano() {
    looks = {{Idle, "Shut"}, {CloseHasTest, "Shut"}};
    taps = {{Idle, Open, Clip::click}};
  }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    Needed(f, FIELD(posSitPlayPiano));
  }

  void Start() override {}

  void ShowTest() override {
    if (!Dropped(Open, EnumObject::Test)) return;
    Later([this] {
      Become(Idle);
      Girl().ChangeAnim(EnumActionPlayer::Sit_PlayPiano, posSitPlayPiano, posHideTest);
    });
  }

  Ref<Object> posSitPlayPiano;
};

REGISTER(Piano);

}  // namespace tarnwick
