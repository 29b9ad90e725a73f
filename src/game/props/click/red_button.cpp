#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(RedButtonState, None, LoseGame, HoleHasTest);

/// Swings the bookcase. Once the test is behind it, one more press closes it for good.
class RedButton : public WithState<RedButtonState, ObjectToClick> {
  using enum RedButtonState;

  void Declare(Fields& f) override {
    Super::Declare(f);
    Needed(f, FIELD(listAction2));
  }

  void Check() override {
    Super::Check();
    for (const ActionPlayer& action : listAction2) ExpectCase(action.iDListStep);
  }

  void Start() override {
    Listen(EventID::HasTest, [this] { statusCur = HoleHasTest; });
  }

  void ClickAction() override {
    PostEvent(EventID::UseRedButton);
    PlaySoundFX(Clip::ding);
    canPickup = !Is(LoseGame);
    if (Is(LoseGame)) Girl().PlayListAction(listAction);
    if (Is(HoleHasTest)) Girl().PlayListAction(listAction2);
  }

  std::vector<ActionPlayer> listAction2;
};

REGISTER(RedButton);

}  // namespace tarnwick
