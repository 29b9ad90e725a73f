/*
 * Turns a tap on the idle boy into a surprise and a scare for the girl, after which he runs angry
 * and gives chase.
 */
#include "game/characters/secondary/chaser.h"

namespace tarnwick {

NAMED_ENUM(YogaBoyState, None, Idle, Surprise, RunAngry);

/// A boy whose inner peace does not survive a tap.
class YogaBoy : public Chaser<YogaBoyState> {
  using enum YogaBoyState;

 public:
  void EnterRunAngry() {
    PlaySound(Clip::young_male_angry);
    Chase(Turn::First);
  }

 private:
  void ClickAction() override {
    // A tap in any other state does nothing, so the scare cannot be started again while he is
    // surprised or running.
    if (!Is(Idle)) return;
    canPickup = true;
    Become(Surprise);
    PlaySoundFX(Clip::click);
    ScareGirlThen(RunAngry);
    Later(SoundSurprise);
    Girl().PlayListAction(listAction);
  }
};

REGISTER(YogaBoy, "YogaBoyIdleFMS", "YogaBoySurpriseFMS",
         {"YogaBoyRunAngryFMS", &YogaBoy::EnterRunAngry});

}  // namespace tarnwick
