#include "game/characters/family/grand_father.h"

#include <algorithm>

#include "game/prelude.h"

namespace tarnwick {

GrandFather::GrandFather() {
  looks = {{Sit_DrinkTea, 2},
           {Stand_Hungry, 1},
           {Eat_Lobster, 2, "Eat"},
           {Drink_Sake, 1, "Drink"},
           {Drunk, 2, "Drink"},
           {Eat_Ramen, 1, "Eat"},
           {Drink_Energy, 3, "Drink"},
           {Hungry_AfterDrink, 1},
           {Hungry_AfterEat, 1},
           {Fitness_Power, 1, "Action"},
           {Fitness_Complete, 2, "Action"},
           {Fitness_Complete_WithTest, 4, "Action"},
           {AfterDrink_Eat, 1, "Eat"},
           {AfterEat_Drink, 3, "Drink"},
           {Fitness_TearTest, 3, "Action"},
           {Toothache, 5, "Action"},
           {Hypnotized, 3},
           {Sleep, 4},
           {Wake_up, 5},
           {Sleep_WithTest, 4},
           {SitCutGrass, 6, "Action"},
           {RunAngry, 7, "Action"},
           {Sit_Fun, 6},
           {Sit_DropSweat, 7},
           {Stand_Worry, 8},
           {GoByBicycle, 8, "Action"},
           {HoleChopSticks, 9},
           {WriteLetterFun, 10},
           {WriteLetterSurprise, 11},
           {WalkCoveringNose, 9, "Action"},
           {Sit_Backache, 12},
           {Sit_MassageByShine, 13},
           {GiveShineCoin, 10, "Action"},
           {SleepWithToupee, 11, "Action"},
           {SleepNotToupee, 12, "Action"}};
  drops = {{Sit_DrinkTea, EnumObject::Coin, Hypnotized},
           {Stand_Hungry, EnumObject::EnergyDrink, Drink_Energy},
           {Stand_Hungry, EnumObject::Ramen, Eat_Ramen},
           {Hungry_AfterDrink, EnumObject::Ramen, AfterDrink_Eat},
           {Hungry_AfterEat, EnumObject::EnergyDrink, AfterEat_Drink},
           {Fitness_Complete, EnumObject::Test, Fitness_TearTest},
           {Sleep, EnumObject::Test, Sleep_WithTest},
           {SitCutGrass, EnumObject::Sake, Drink_Sake},
           {Sit_Fun, EnumObject::Sake, Drink_Sake}};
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
  if (!cannotcollision) Super::OnTriggerEnter(other);
}

void GrandFather::OnTriggerExit(Object& other) {
  if (!cannotcollision) Super::OnTriggerExit(other);
}

void GrandFather::ShowTest() {
  if (Dropped(Sit_DrinkTea, EnumObject::Test) && objTest) objTest->SetActive(true);
  if (Dropped(Sit_Fun, EnumObject::Sake)) PostEvent(EventID::CallNewFan);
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
    Become(SleepNotToupee);
    Manager().PopupPickup(EnumObject::Tourpee);
  }
}

void GrandFather::ChangeStatusAngry(Ref<Object> target) {
  posTarget = target;
  if (Is(Sit_Fun)) Become(Sit_DropSweat);
  if (Is(SitCutGrass)) {
    ScareGirl();
    BecomeLater(RunAngry);
  }
}

void GrandFather::ChangeStatusGoByBicycle(Ref<Object> target) {
  posTarget = target;
  if (Is(Stand_Worry)) Become(GoByBicycle);
}

void GrandFather::BlockUntil(GrandFatherState state) {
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
    BecomeLater(Sit_DrinkTea);
  });
}

}  // namespace tarnwick
