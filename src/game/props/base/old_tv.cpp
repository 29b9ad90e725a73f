#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(OldTVState, None, Idle, BreakHasMama);

/// An old television, which does not survive having the test pushed into it.
class OldTV : public ReactiveProp<OldTVState> {
  using enum OldTVState;

 public:
  OldTV() { looks = {{BreakHasMama, "Broken"}}; }

 private:
  void ShowTest() override {
    if (Dropped(Idle, EnumObject::Test)) BecomeLater(BreakHasMama);
  }
};

REGISTER(OldTV);

}  // namespace tarnwick
