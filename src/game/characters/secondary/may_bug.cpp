#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(MayBugState, None, MoveShit, Dead);

/// A beetle rolling a ball of mud. Once it is stunned, the test can take the place of the ball.
class MayBug : public Character<MayBugState> {
  using enum MayBugState;

 public:
  MayBug() { drops = {{MoveShit, EnumObject::InsectSprays, Dead}}; }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(objShit));
    f.Optional(FIELD(objTest));
  }

  void ShowTest() override {
    if (Dropped(Dead, EnumObject::Test)) {
      SetShown(objShit, false);
      SetShown(objTest, true);
    }
    Super::ShowTest();
  }

  void ClickAction() override {
    if (!Is(Dead)) return;
    canPickup = true;
    m_sprite->enabled = false;
    Girl().PlayListAction(listAction);
  }

  /// Its ball, and the test rolled up in its place.
  Ref<Object> objShit, objTest;
};

REGISTER(MayBug);

}  // namespace tarnwick
