#pragma once

#include "game/level/reaction.h"

namespace tarnwick {

NAMED_ENUM(GrandFatherState, None, Sit_DrinkTea, Stand_Hungry, Eat_Lobster, Drink_Sake, Drunk,
           Eat_Ramen, Drink_Energy, Hungry_AfterDrink, Hungry_AfterEat, Fitness_Power,
           Fitness_Complete, Fitness_Complete_WithTest, AfterDrink_Eat, AfterEat_Drink,
           Fitness_TearTest, Toothache, Hypnotized, Sleep, Wake_up, Sleep_WithTest, SitCutGrass,
           RunAngry, Sit_Fun, Sit_DropSweat, Stand_Worry, GoByBicycle, HoleChopSticks,
           WriteLetterFun, WriteLetterSurprise, WalkCoveringNose, Sit_Backache, Sit_MassageByShine,
           GiveShineCoin, SleepWithToupee, SleepNotToupee);

/// Grandpa. He never searches, but the wrong snack or a ruined afternoon loses the level.
class GrandFather : public Character<GrandFatherState> {
  using enum GrandFatherState;

 public:
  GrandFather();

  // What entering an animator state sets off (grand_father_states.cpp).
  void EnterEatLobster();
  void EnterToothache();
  void EnterDrinkSake();
  void EnterDrunk();
  void EnterFitnessPower();
  void EnterFitnessTearTest();
  void EnterHypnotized();
  void EnterSleep();
  void EnterSleepWithTourpee();
  void EnterWakeup();
  void EnterSitDropSweat();
  void EnterRunAngry();
  void EnterGoByBicycle();
  void EnterWriteLetterSurprise();
  void EnterWalkCoveringNose();
  void EnterSit_GiveShineCoin();

 private:
  void Declare(Fields& f) override;
  void Check() override;
  void Start() override;
  void ChangeAnim() override;
  void OnTriggerEnter(Object& other) override;
  void OnTriggerExit(Object& other) override;
  void ShowTest() override;
  void ClickAction() override;

  void ChangeStatusAngry(Ref<Object> target);
  void ChangeStatusGoByBicycle(Ref<Object> target);
  /// Blocks input for a second, and then he is in `state`.
  void BlockUntil(GrandFatherState state);
  void DelayGiveCoin();
  void DelaySleep();
  void DelayLoseGame();

  /// An item that rests on him is still armed, and stays so when it leaves.
  bool cannotcollision = false;
  /// His tipple sends him to sleep instead of making him dizzy.
  bool flagDrunkSakeSleep = false;
  Ref<Object> objTest;
  /// Whom he runs at or rides away from.
  Ref<Object> posTarget;
};

}  // namespace tarnwick
