/*
 * Carries out what Grandpa does as his animator enters a state: sounds, alarms for the girl, locks
 * on input and the timed step to his next state. The table at the end ties animator state names to
 * the Enter methods, so a handler that calls Become or BecomeLater can set off another, as
 * Sit_DropSweat does RunAngry. The run and ride handlers share posTarget, which must be set before
 * their state begins.
 */
#include "game/characters/family/grand_father.h"
#include "game/prelude.h"

namespace tarnwick {
namespace {

/// Far enough to take him off the screen.
constexpr float kExitDistance = 8;

}  // namespace

void GrandFather::DelayLoseGame() {
  After(0.25f, [] { Girl().ChangeAnimSurprise(); });
}

// The unlock pairs with NotTouchScreen in EnterDrinkSake. EnterHypnotized comes this way too,
// without a lock of its own.
void GrandFather::DelaySleep() {
  Later([this] {
    Manager().UnlockTouchScreen();
    Become(Sleep);
    SetPos();
  });
}

// The toothache starts a second after the bite and the girl's surprise 0.25 s after that, about
// 1.25 s in total.
void GrandFather::EnterEatLobster() {
  AlarmGirl();
  Later([this] {
    Become(Toothache);
    DelayLoseGame();
  });
}

void GrandFather::EnterToothache() { PlaySound(Clip::maleAngry); }

void GrandFather::EnterDrinkSake() {
  AlarmGirl();
  // Only the sleeping branch blocks input and posts GrandPaSleep. The event goes out at once, a
  // second before he is in Sleep.
  if (!flagDrunkSakeSleep) return BecomeLater(Drunk);
  PostEvent(EventID::GrandPaSleep);
  Manager().NotTouchScreen();
  DelaySleep();
}

void GrandFather::EnterDrunk() {
  AlarmGirl();
  PlaySound(Clip::maleAngry);
  DelayLoseGame();
}

void GrandFather::EnterFitnessPower() { BlockUntil(Fitness_Complete); }

void GrandFather::EnterFitnessTearTest() { BecomeLater(Fitness_Complete_WithTest); }

void GrandFather::EnterHypnotized() { DelaySleep(); }

void GrandFather::EnterSleep() { PlaySound(Clip::sleep); }

void GrandFather::EnterSleepWithTourpee() { EnterSleep(); }

void GrandFather::EnterWakeup() {
  Later([this] {
    Become(Sit_DrinkTea);
    SetPos();
  });
}

void GrandFather::EnterSitDropSweat() {
  AlarmGirl();
  Girl().SurpriseAndRun();
  BecomeLater(RunAngry);
}

void GrandFather::EnterRunAngry() {
  SoundSurprise();
  const float x = posTarget->Position().x;
  Face(x);
  PlaySound(Clip::maleAngry);
  RunToward(x, kExitDistance, 6);
}

void GrandFather::EnterGoByBicycle() {
  PlaySoundFX(Clip::bell);
  const float x = posTarget->Position().x;
  Face(x);
  // Face has turned him toward the target; the flip turns him round again, to match the negative
  // distance that carries him away from it.
  object().localScale.x *= -1;
  RunToward(x, -kExitDistance, 8);
}

void GrandFather::EnterWriteLetterSurprise() { BlockUntil(WalkCoveringNose); }

void GrandFather::EnterWalkCoveringNose() {
  Manager().LockButtonCamera();
  // The camera button is freed in the walk's completion callback, so it stays locked while he is
  // walking.
  Walk(4, Turn::First).Then([this] {
    Manager().UnlockButtonCamera();
    DepthFromHeight();
  });
}

void GrandFather::EnterSit_GiveShineCoin() {
  // Replaces an earlier target, so a run or ride that followed would be measured from the girl.
  posTarget = &Girl().object();
  Face(posTarget->Position().x);
}

REGISTER(GrandFather, {"GrandPapa_EatLobster", &GrandFather::EnterEatLobster},
         {"GrandPapa_DrinkSakeFMS", &GrandFather::EnterDrinkSake},
         {"GrandPapa_Drunk", &GrandFather::EnterDrunk},
         {"GrandPapa_FitnessPower", &GrandFather::EnterFitnessPower},
         {"GrandPapa_TearTestFMS", &GrandFather::EnterFitnessTearTest},
         {"GrandPaToothacheFMS", &GrandFather::EnterToothache},
         {"GrandPapa_HypnotizedFMS", &GrandFather::EnterHypnotized},
         {"GrandPapa_SleepFMS", &GrandFather::EnterSleep},
         {"GrandPapa_WakenFMS", &GrandFather::EnterWakeup},
         {"GrandPaRunAngryFMS", &GrandFather::EnterRunAngry},
         {"GrandPa_SitDropSweatFMS", &GrandFather::EnterSitDropSweat},
         {"GrandPa_GoByBicycleFMS", &GrandFather::EnterGoByBicycle},
         {"GrandPa_SitWriteLetterSurpriseFMS", &GrandFather::EnterWriteLetterSurprise},
         {"GrandPa_WalkCoveringNoseFMS", &GrandFather::EnterWalkCoveringNose},
         {"GrandPa_GiveShineCoinFMS", &GrandFather::EnterSit_GiveShineCoin},
         {"GrandPa_SleepWithTourpeeFMS", &GrandFather::EnterSleepWithTourpee},
         "GrandPapa_SitDrinkTea", "GrandPapa_StandHungry", "GrandPapa_EatRamen",
         "GrandPapa_DrinkEnergy", "GrandPapa_FitnessComplete", "GrandpaFitnessWithTestFMS",
         "GrandPaCutGrassFMS", "GrandPa_SitFunFMS", "GrandPa_StandWorryFMS",
         "GrandPa_SitHoldChopSticksFMS", "GrandPa_SitWriteLetterFunFMS", "GrandPa_SitBackacheFMS",
         "GrandPa_SitMassageFMS", "GrandPa_SleepNotTourpeeFMS");

}  // namespace tarnwick
