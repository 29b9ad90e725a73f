/*
 * Moves the fiercer friend between reading, cards, television and anger. Three events lead to
 * ChangeStatus, where his present state and not the event picks the reaction; the angry states go
 * on to the chase.
 */
#include "game/characters/secondary/boy_2.h"

#include "game/characters/secondary/boy_1.h"

namespace tarnwick {

Boy_2::Boy_2() { looks = {{Sit_ReadMagazine, "Sit_Idle"}}; }

void Boy_2::Check() {
  Super::Check();
  if (Is(Sit_PlayPoker)) ExpectPos(Stand_WatchTV);
}

void Boy_2::Start() {
  Super::Start();
  for (EventID event : {EventID::MamaAngry, EventID::TVHasSexyCD, EventID::MamaPinchEars}) {
    Listen(event, [this] { ChangeStatus(); });
  }
}

// One call makes one step: from Sit_PlayPoker a first event takes him to Stand_WatchTV and a
// second to Stand_PinchEars.
void Boy_2::ChangeStatus() {
  if (Is(Sit_ReadMagazine)) {
    Become(Sit_Scare);
  } else if (Is(Sit_PlayPoker)) {
    Become(Stand_WatchTV);
    SetPos();
  } else if (Is(Stand_WatchTV)) {
    Become(Stand_PinchEars);
  }
}

void Boy_2::ClickAction() {
  Super::ClickAction();
  if (!Is(Hold_Kite)) return;
  Become(Hold_Kite_Angry);
  // Both friends turn angry together, but only this one's EnterAngry scares the girl.
  if (const Ref<Boy> other = Friend()) other->Become(Hold_Kite_Angry);
}

Ref<Boy> Boy_2::Friend() const { return FindObjectOfType<Boy_1>().get(); }

void Boy_2::RunAngry(Ref<Object> posIdle) {
  ScareGirl();
  Later([this, posIdle] {
    // posIdle is read a second after the call, so it must still be valid then.
    object().SetPosition(posIdle->Position());
    Become(Run_Wet_Angry);
  });
}

REGISTER(Boy_2, "Boy_2_SitIdleFMS", "Boy_2_HoldKiteFMS", "Boy_2_SitPlayePokerFMS",
         "Boy_2_StandWatchTVFMS", "Boy_2_PinchEarsFMS",
         {"Boy_2_SitScareFMS", &Boy_2::EnterSitScare}, {"Boy_2_RunScareFMS", &Boy_2::EnterRunScare},
         {"Boy_2_SitWetAngryFMS", &Boy_2::EnterAngry},
         {"Boy_2_HoldKiteAngryFMS", &Boy_2::EnterAngry},
         {"Boy_2_RunWetAngryFMS", &Boy_2::EnterRunWetAngry});

}  // namespace tarnwick
