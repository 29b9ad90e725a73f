#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(TuChanState, None, Close, Open);

/// A blanket cabinet. It is shut on the test, and the searcher crouches to open it.
class TuChan : public WithState<TuChanState, ObjectToHide> {
  using enum TuChanState;

 public:
  TuChan() {
    showStatusOnStart = false;
    looks = {{Close, "Shut"}};
  }

 private:
  void ShowTest() override { BecomeLater(Close); }

  void OnSearcherTouch(EnumAction action) override {
    if (action == EnumAction::FindSit && !Is(Open)) Become(Open);
  }
};

REGISTER(TuChan);

}  // namespace tarnwick
