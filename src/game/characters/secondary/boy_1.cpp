/*
 * Makes the milder friend take fright at Mama's anger while he reads, and sound his surprise
 * before a wet chase.
 */
#include "game/characters/secondary/boy_1.h"

#include "game/characters/secondary/boy_2.h"

namespace tarnwick {

void Boy_1::Start() {
  Super::Start();
  Listen(EventID::MamaAngry, [this] {
    if (Is(Sit_ReadMagazine)) Become(Sit_Scare);
  });
}

// Null when no Boy_2 is in the level, a case that Boy::ClickAction checks for.
Ref<Boy> Boy_1::Friend() const { return FindObjectOfType<Boy_2>().get(); }

void Boy_1::EnterRunWetAngry() {
  SoundSurprise();
  RunWetAngry();
}

REGISTER(Boy_1, "Boy_1_SitIdleFMS", "Boy_1_SitReadMagazineFMS", "Boy_1_HoldKiteFMS",
         {"Boy_1_SitScareFMS", &Boy_1::EnterSitScare}, {"Boy_1_RunScareFMS", &Boy_1::EnterRunScare},
         {"Boy_1_SitWetAngryFMS", &Boy_1::EnterAngry},
         {"Boy_1_HoldKiteAngryFMS", &Boy_1::EnterAngry},
         {"Boy_1_RunWetAngryFMS", &Boy_1::EnterRunWetAngry});

}  // namespace tarnwick
