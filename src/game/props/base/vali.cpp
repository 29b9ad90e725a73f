#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(ValiState, None, Idle, DropWithPaper, IdleWithTest);

/// A suitcase. A tap spills its papers; packed again, it is handed to the player.
class Vali : public ReactiveProp<ValiState> {
  using enum ValiState;

 public:
  Vali() {
    showStatusOnStart = false;
    looks = {{Idle, "Shut"}, {IdleWithTest, "Shut"}, {DropWithPaper, "Open"}};
    taps = {{Idle, DropWithPaper, Clip::click, &objPaper}};
    forgets = Forgets::WhenTheItemLeaves;
  }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    Needed(f, FIELD(objPaper));
  }

  void Check() override {
    Super::Check();
    ExpectIcon(EnumObject::Vali);
  }

  void ShowTest() override {
    if (!Is(DropWithPaper)) return;
    Later([this] {
      DisActive();
      Manager().PopupPickup(EnumObject::Vali);
    });
  }

  Ref<Object> objPaper;
};

REGISTER(Vali);

}  // namespace tarnwick
