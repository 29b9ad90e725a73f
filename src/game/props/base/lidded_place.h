#pragma once

#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(LiddedState, None, Close, Open, CloseHasTest);

/// Opens for a second to take the test, and again when the searcher looks in the right way.
class LiddedPlace : public HidingPlace<LiddedState> {
 protected:
  using enum LiddedState;

  explicit LiddedPlace(EnumAction search) {
    looks = {{Close, "Shut"}, {CloseHasTest, "Shut"}};
    touches = {{CloseHasTest, search, Open}};
    forgets = Forgets::Never;
  }

  void ShowTest() override {
    if (!Dropped(Close, EnumObject::Test)) return;
    Become(Open);
    BecomeLater(CloseHasTest);
  }
};

}  // namespace tarnwick
