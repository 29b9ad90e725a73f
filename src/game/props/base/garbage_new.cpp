/*
 * Opens for a dropped test and shuts again by itself, while the searcher's touch opens it without
 * shutting it.
 */
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(GarbageNewState, None, Close, Open, CloseWhenFlagging);

/// A wheelie bin. It knows when everybody is watching the flag.
class GarbageNew : public ReactiveProp<GarbageNewState> {
  using enum GarbageNewState;

 public:
  GarbageNew() {
    looks = {{Close, "Shut"}, {CloseWhenFlagging, "Shut"}};
    forgets = Forgets::WhenTheItemLeaves;
  }

 private:
  void Start() override {
    Super::Start();
    // Flagging shuts it from whatever state it is in, Open included.
    Listen(EventID::Flagging, [this] { Become(CloseWhenFlagging); });
  }

  void ShowTest() override {
    // Once Open it takes no test, so a drop during the opening is ignored.
    if (!Is(Close, CloseWhenFlagging) || tagCur != EnumObject::Test) return;
    Become(Open);
    BecomeLater(CloseWhenFlagging);
  }

  void OnSearcherTouch(EnumAction action) override {
    if (FirstTouch(action == EnumAction::FindStand)) Become(Open);
  }
};

REGISTER(GarbageNew);

}  // namespace tarnwick
