#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(GlassState, None, Idle, IdleHasMama);

/// A tall mirror, which shows Mama once she starts on her make-up.
class Glass : public WithState<GlassState> {
  using enum GlassState;

 public:
  Glass() { looks = {{Idle, "Empty"}, {IdleHasMama, "HasMama"}}; }

 private:
  void Start() override {
    Listen(EventID::MamaMakeup, [this] {
      if (Is(Idle)) Become(IdleHasMama);
    });
  }
};

REGISTER(Glass);

}  // namespace tarnwick
