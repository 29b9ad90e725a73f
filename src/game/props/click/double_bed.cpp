/*
 * A tap on sleeping Mama and a test dropped on her both end in WakeMama, which startles the girl
 * and opens the fail popup after a delay.
 */
#include "game/frontend/popups.h"
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(DoubleBedState, None, IdleHasMamaSleep, IdleMamaAngry);

/// Mama is asleep in it. Waking her loses the level without any search.
class DoubleBed : public ReactiveProp<DoubleBedState, ObjectToClick> {
  using enum DoubleBedState;

 public:
  DoubleBed() { looks = {{IdleHasMamaSleep, "Asleep"}, {IdleMamaAngry, "Angry"}}; }

 private:
  void ClickAction() override {
    if (!Is(IdleHasMamaSleep)) return;
    PlaySoundFX(Clip::click);
    Super::ClickAction();
    WakeMama();
  }

  void ShowTest() override {
    if (!Dropped(IdleHasMamaSleep, EnumObject::Test)) return;
    SoundSurprise();
    WakeMama();
  }

  void WakeMama() {
    // Leaving IdleHasMamaSleep at once makes both callers refuse further input, so the loss is not
    // scheduled twice.
    Become(IdleMamaAngry);
    AlarmGirl();
    Girl().ChangeAnimSurprise();
    Manager().popupFailGame->SetData();
    Later([] { Manager().OpenFailGame(); });
  }
};

REGISTER(DoubleBed);

}  // namespace tarnwick
