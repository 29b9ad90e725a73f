#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(DrumState, None, Idle, Open);

/// A big drum whose skin lifts. The searcher looks inside whether or not anything was put there.
class Drum : public ReactiveProp<DrumState, ObjectToClick> {
  using enum DrumState;

 public:
  Drum() {
    looks = {{Idle, "Shut"}};
    taps = {{Idle, Open, Clip::click}};
  }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    Needed(f, FIELD(objTest));
  }

  void Start() override {}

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

REGISTER(Drum);

}  // namespace tarnwick
