#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(CartonsState, None, Idle);

/// A heap of card, which scissors and paints turn into armour for two children.
class Cartons : public ReactiveProp<CartonsState> {
  void ShowTest() override {
    if (!IsOneOf(tagCur, EnumObject::Scissors, EnumObject::ColorTool)) return;
    PostEvent(EventID::UseTool, tagCur);
    if (tagCur == EnumObject::Scissors) {
      flagHasScissors = true;
      PlaySoundFX(Clip::cut);
    } else {
      flagHasColorTool = true;
    }
    if (flagHasScissors && flagHasColorTool) Run(DelayHide());
  }

  Routine DelayHide() {
    Manager().NotTouchScreen();
    co_await Seconds(1);
    Manager().UnlockTouchScreen();
    DisActive();
  }

  bool flagHasScissors = false, flagHasColorTool = false;
};

REGISTER(Cartons);

}  // namespace tarnwick
