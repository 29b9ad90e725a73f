#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(GlassState, None, Idle, IdleHasMama);

/// A tall mirror, which shows Mama once she starts on her make-up, and shows her cross when she is.
class Glass : public WithState<GlassState> {
  using enum GlassState;

 public:
  Glass() { looks = {{Idle, "Empty"}, {IdleHasMama, "HasMama"}}; }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(objCross));
  }

  void Start() override {
    Listen(EventID::MamaMakeup, [this] {
      if (Is(Idle)) Become(IdleHasMama);
    });
    Listen(EventID::MamaAngry, [this] {
      if (Is(IdleHasMama)) SetShown(objCross, true);
    });
  }

  Ref<Object> objCross;
};

REGISTER(Glass);

}  // namespace tarnwick
