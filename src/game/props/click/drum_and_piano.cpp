#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(LidState, None, Idle, Open, CloseHasTest);

/// An instrument whose lid a tap lifts. The test goes in while it is open.
class Instrument : public ReactiveProp<LidState, ObjectToClick> {
 protected:
  using enum LidState;

  Instrument() {
    showStatusOnStart = false;
    looks = {{Idle, "Shut"}, {CloseHasTest, "Shut"}};
    taps = {{Idle, Open, Clip::click}};
  }
};

/// A big drum whose skin lifts. The searcher looks inside whether or not anything was put there.
class Drum : public Instrument {
  void Declare(Fields& f) override {
    Super::Declare(f);
    Needed(f, FIELD(objTest));
  }

  void ShowTest() override {
    if (!Dropped(Open, EnumObject::Test)) return;
    OpenOnTheTest();
    BecomeLater(Idle);
  }

  void OnSearcherTouch(EnumAction action) override {
    if (FirstTouch(action == EnumAction::FindSit)) OpenOnTheTest();
  }

  void OpenOnTheTest() {
    Become(Open);
    objTest->SetActive(true);
    Later([this] { objTest->SetActive(false); });
  }

  Ref<Object> objTest;
};

/// The test goes under its lid, and the girl sits down to play.
class Piano : public Instrument {
  void Declare(Fields& f) override {
    Super::Declare(f);
    Needed(f, FIELD(posSitPlayPiano));
  }

  void ShowTest() override {
    if (!Dropped(Open, EnumObject::Test)) return;
    Later([this] {
      Become(Idle);
      Girl().ChangeAnim(EnumActionPlayer::Sit_PlayPiano, posSitPlayPiano, posHideTest);
    });
  }

  Ref<Object> posSitPlayPiano;
};

REGISTER(Drum);
REGISTER(Piano);

}  // namespace tarnwick
