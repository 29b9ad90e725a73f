#include "game/characters/secondary/chaser.h"

namespace tarnwick {

NAMED_ENUM(WexBoyState, None, Sit_Idle, Sit_Angry, Run_Angry, Sit_FunWithMiniFan);

/// A boy who hogs the fan, until he has a little one of his own.
class WexBoy : public Chaser<WexBoyState> {
  using enum WexBoyState;

 public:
  void EnterSitAngry() {
    PlaySoundFX(Clip::slip);
    ScareGirlThen(Run_Angry);
    PlaySound(Clip::young_male_angry);
  }

  void EnterRunAngry() { Chase(Turn::No); }

 private:
  void Start() override {
    Super::Start();
    Listen(EventID::FanTurnRight, [this] {
      if (Is(Sit_Idle)) Become(Sit_Angry);
    });
  }

  void ShowTest() override {
    if (!Dropped(Sit_Idle, EnumObject::MiniFan)) return;
    Become(Sit_FunWithMiniFan);
    PostEvent(EventID::WexBoyFun);
  }
};

REGISTER(WexBoy, "WexBoySitIdleFMS", {"WexBoySitAngryFMS", &WexBoy::EnterSitAngry},
         {"WexBoyRunAngryFMS", &WexBoy::EnterRunAngry});

}  // namespace tarnwick
