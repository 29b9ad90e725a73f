/*
 * Runs the grandfather's stories: meals, sleep, massage, letter writing and his angry or cycling
 * exits. The constructor's tables give the plain item transitions, while ShowTest, ClickAction and
 * ChangeAnim add the timed ones. Level events can also move him, but only out of particular
 * states. BlockUntil and DelayGiveCoin hold touch back until their deferred step has run.
 */
#include "game/characters/family/grand_father.h"

#include <algorithm>

#include "game/prelude.h"

namespace tarnwick {

GrandFather::GrandFather() {
  // The two hungry states look like Stand_Hungry but remember which half of the meal he has had.
  looks = {{Hungry_AfterDrink, "Stand_Hungry"},
           {Hungry_AfterEat, "Stand_Hungry"},
           {AfterDrink_Eat, "Eat_Ramen"},
           {AfterEat_Drink, "Drink_Energy"},
           {Sleep_WithTest, "Sleep"}};
  // He needs both drink and food, in either order. EnergyDrink first gives Drink_Energy, then
  // Hungry_AfterDrink; Ramen then gives AfterDrink_Eat, and ChangeAnim goes on to Fitness_Power.
  drops = {{Sit_DrinkTea, EnumObject::Coin, Hypnotized},
           {Stand_Hungry, EnumObject::EnergyDrink, Drink_Energy},
           {Stand_Hungry, EnumObject::Ramen, Eat_Ramen},
           {Hungry_AfterDrink, EnumObject::Ramen, AfterDrink_Eat},
           {Hungry_AfterEat, EnumObject::EnergyDrink, AfterEat_Drink},
           {Fitness_Complete, EnumObject::Test, Fitness_TearTest},
           {Sleep, EnumObject::Test, Sleep_WithTest},
           {SitCutGrass, EnumObject::Sake, Drink_Sake},
           {Sit_Fun, EnumObject::Sake, Drink_Sake}};
  // Adds six rows, so Lobster and Sake are accepted at each point of the meal.
  for (const GrandFatherState hungry : {Stand_Hungry, Hungry_AfterDrink, Hungry_AfterEat}) {
    drops.push_back({hungry, EnumObject::Lobster, Eat_Lobster});
    drops.push_back({hungry, EnumObject::Sake, Drink_Sake});
  }
  forgets = Forgets::Never;
}

void GrandFather::Declare(Fields& f) {
  Super::Declare(f);
  f.Optional(FIELD(cannotcollision));
  f.Optional(FIELD(flagDrunkSakeSleep));
  f.Optional(FIELD(objTest));
}

void GrandFather::Check() {
  Super::Check();
  if (!IsInLevel()) return;
  if (Takes(EnumObject::Coin) || (flagDrunkSakeSleep && Takes(EnumObject::Sake))) ExpectPos(Sleep);
  if (Is(WriteLetterFun)) ExpectWalk(WalkCoveringNose);

  // A test dropped on the sleeper leads to Sleep_WithTest, where a tap wakes him and hands
  // listAction to the girl, so that list must not be empty.
  const bool isWoken = std::ranges::any_of(list_StatusWithCases, [](const Row& row) {
    return row.statusObj == Sleep && row.enumObject == EnumObject::Test;
  });
  if (isWoken) ExpectPos(Sit_DrinkTea);
  if ((isWoken || Is(Sit_Backache)) && listAction.empty()) Complain("listAction needs an entry");
}

void GrandFather::Start() {
  Super::Start();
  Listen<Ref<Object>>(EventID::GrandPaAngry, [this](Ref<Object> girl) { ChangeStatusAngry(girl); });
  Listen<Ref<Object>>(EventID::GrandPaGoByBicycle,
                      [this](Ref<Object> girl) { ChangeStatusGoByBicycle(girl); });
  Listen(EventID::FanWithBadSock, [this] {
    if (Is(WriteLetterFun)) Become(WriteLetterSurprise);
  });
}

void GrandFather::ChangeAnim() {
  Super::ChangeAnim();
  if (Is(AfterEat_Drink)) Manager().NotTouchScreen();
  if (Is(AfterEat_Drink, AfterDrink_Eat)) BecomeLater(Fitness_Power);
  if (Is(WalkCoveringNose)) {
    SetPos();
    PostEvent(EventID::GrandPaWalkCoverNose);
  }
}

void GrandFather::OnTriggerEnter(Object& other) {
  // Enter and exit check the same flag, so the base class sees both or neither while the flag
  // stays unchanged.
  if (!cannotcollision) Super::OnTriggerEnter(other);
}

void GrandFather::OnTriggerExit(Object& other) {
  if (!cannotcollision) Super::OnTriggerExit(other);
}

void GrandFather::ShowTest() {
  if (Dropped(Sit_DrinkTea, EnumObject::Test) && objTest) objTest->SetActive(true);
  if (Dropped(Sit_Fun, EnumObject::Sake)) PostEvent(EventID::CallNewFan);
  // Taken before Super::ShowTest, which may change his state. Old and new state together show that
  // this drop began the meal, so BlockUntil is not scheduled again by a later call.
  const bool wasHungry = Is(Stand_Hungry);
  Super::ShowTest();
  if (wasHungry && Is(Drink_Energy)) BlockUntil(Hungry_AfterDrink);
  if (wasHungry && Is(Eat_Ramen)) BlockUntil(Hungry_AfterEat);
}

void GrandFather::ClickAction() {
  if (Is(Sleep_WithTest)) {
    canPickup = true;
    Become(Wake_up);
    Girl().StartAction(listAction);
  } else if (Is(Sit_Backache)) {
    canPickup = true;
    Become(Sit_MassageByShine);
    Girl().PlayListAction(listAction);
    DelayGiveCoin();
  } else if (Is(SleepWithToupee)) {
    // He leaves SleepWithToupee before the popup, so another tap cannot give the item twice.
    Become(SleepNotToupee);
    Manager().PopupPickup(EnumObject::Tourpee);
  }
}

void GrandFather::ChangeStatusAngry(Ref<Object> target) {
  // The target is stored whatever his state, even if no change follows.
  posTarget = target;
  if (Is(Sit_Fun)) Become(Sit_DropSweat);
  if (Is(SitCutGrass)) {
    // The girl is scared at once, while his run starts only after a wait.
    ScareGirl();
    BecomeLater(RunAngry);
  }
}

void GrandFather::ChangeStatusGoByBicycle(Ref<Object> target) {
  posTarget = target;
  if (Is(Stand_Worry)) Become(GoByBicycle);
}

void GrandFather::BlockUntil(GrandFatherState state) {
  // Keeps further drops away while he eats or drinks, until he reaches the given state.
  Manager().NotTouchScreen();
  Later([this, state] {
    Manager().UnlockTouchScreen();
    Become(state);
  });
}

void GrandFather::DelayGiveCoin() {
  Manager().NotTouchScreen();
  Later([this] {
    Become(GiveShineCoin);
    Manager().UnlockTouchScreen();
    Manager().PopupPickup(EnumObject::Coin);
    // Queued from inside the first deferred step, so GiveShineCoin is seen before he settles. In
    // Sit_DrinkTea a Coin dropped on him gives Hypnotized.
    BecomeLater(Sit_DrinkTea);
  });
}

}  // namespace tarnwick
