/*
 * Runs the baby's reactions to items, taps and the searcher, several of which end in a tantrum
 * that can lose the level. ShowTest and ClickAction choose the next state, and entry methods carry
 * the chain on from there. Holding the test, for example, leads after half a second to
 * Sit_ClumpleTest, whose entry is DelaySitCry, and that ends in Sit_Cry or Sit_CryAndLose.
 * Reaching Sit_CryAndLose starts the loss from ChangeAnim.
 */
#include "game/characters/family/baby.h"

#include "game/frontend/popups.h"
#include "game/prelude.h"

namespace tarnwick {

Baby::Baby() {
  showStatusOnStart = false;
  looks = {{Sit_CryAndLose, "Sit_Cry"}};
  drops = {{Sit_Hungry, EnumObject::MilkBottle, Sit_DrinkMilk},
           {Sit_Hungry, EnumObject::Test, Sit_HoldTest},
           {Sit_NotWear, EnumObject::Test, Sit_WearTest},
           {Sit_PlayToy, EnumObject::MilkBottle, Sit_DrinkMilk}};
  touches = {{Sit_HoldTest, EnumAction::FindSit, Sit_Surprise}};
  forgets = Forgets::WhenTheItemLeaves;
}

void Baby::ActionClick::Declare(Fields& f) {
  f.Required(FIELD(statusObject));
  f.Required(FIELD(statusChange));
  girl.DeclareRow(f);
}

void Baby::Declare(Fields& f) {
  Super::Declare(f);
  f.Optional(FIELD(listActionClick));
  f.Optional(FIELD(canFindPosHideWhenCry));
  f.Optional(FIELD(posSmotheBaby));
  f.Optional(FIELD(objVali));
  f.Optional(FIELD(objTeddyBear));
  f.Optional(FIELD(objTest));
  f.Optional(FIELD(objRobotToy));
}

void Baby::Check() {
  Super::Check();
  for (const ActionClick& row : listActionClick) ExpectCase(row.girl.iDListStep);
  // Crying can be the starting state or the result of a tap, and in both cases EnterCrying passes
  // posSmotheBaby to the girl.
  const bool getsSoothed =
      Is(Crying) || FirstWith(listActionClick, &ActionClick::statusChange, Crying);
  if (getsSoothed && !posSmotheBaby) Complain("Crying needs a posSmotheBaby");
}

void Baby::Awake() {
  Super::Awake();
  THIS = this;
  ChangeAnim();
}

void Baby::Start() {
  Super::Start();
  // The crumpled test is the one that Mum smooths out and holds up.
  Listen(EventID::MamaTakesTest, [this] { SetShown(objTest, false); });
}

void Baby::ChangeAnim() {
  Super::ChangeAnim();
  // Sit_CryAndLose borrows the look of Sit_Cry and has no animator name of its own below, so the
  // loss is started here and not from an entry method.
  if (Is(Sit_CryAndLose)) DelayLoseGame();
}

void Baby::ChangeAnimSurprise() {
  if (Is(SitWithMilkTea, Sit_EatLollipop)) Become(Sit_Surprise);
}

void Baby::ShowTest() {
  if (Dropped(SitWithMilkTea, EnumObject::Lollipop)) {
    // The tea comes back as a pickup, since the lollipop takes its place.
    Manager().PopupPickup(EnumObject::MilkTea);
    Become(Sit_WithLollipop);
    BecomeLater(Sit_EatLollipop);
  } else if (Dropped(Sleep_WithVali, EnumObject::Trumpet)) {
    // Trumpet and teddy bear share this waking state and part only afterwards: crying and loss for
    // one, Play_TeddyBear for the other.
    Become(Wakeup_WithVali);
    BecomeLater(Sit_CryAndLose);
  } else if (Dropped(Sleep_WithVali, EnumObject::TeddyBear)) {
    Become(Wakeup_WithVali);
    DelayWakeup_PlayTeddyBear();
  } else {
    Super::ShowTest();
  }
}

void Baby::ClickAction() {
  // The row is chosen by the current state, before Become changes it. Without a matching row the
  // tap has no effect.
  const ActionClick* row = FirstWith(listActionClick, &ActionClick::statusObject, statusCur);
  if (!row) return;
  canPickup = true;
  const Drop& girl = row->girl;
  // A state that loses the level fixes the fail popup's picture as it is entered.
  if (girl.iDListStep != IDListStep::None) Manager().ChooseCase(girl.iDListStep);
  Become(row->statusChange);

  if (girl.actor == EnumCharacter::Shine)
    Girl().ChangeAnim(girl.action, girl.stand.get(), girl.hide.get());
  if (girl.iDListStep != IDListStep::None) Manager().StartFindTest();
  // This method does not lift the block again, as the case is over.
  if (girl.endCase) Manager().NotTouchScreen();
}

void Baby::DelayWakeup_PlayTeddyBear() {
  Manager().NotTouchScreen();
  if (objTeddyBear) objTeddyBear->SetActive(true);
  Later([this] {
    Manager().UnlockTouchScreen();
    if (objVali) objVali->SetActive(true);
    // The loose bear is shown only while the baby wakes, and goes as Play_TeddyBear begins.
    if (objTeddyBear) objTeddyBear->SetActive(false);
    Become(Play_TeddyBear);
  });
}

// Both crumpling the test and wanting the toy enter here. The camera button is locked before the
// wait, and nothing in this class unlocks it.
void Baby::DelaySitCry() {
  Manager().LockButtonCamera();
  Later([this] {
    Become(canFindPosHideWhenCry ? Sit_CryAndLose : Sit_Cry);
    if (objTest) objTest->SetActive(true);
  });
}

void Baby::DelayLoseGame() {
  AlarmGirl();
  Girl().ChangeAnimSurprise();
  // The popup is filled at once and only its opening waits.
  Manager().popupFailGame->SetData();
  Later([] { Manager().OpenFailGame(); });
}

void Baby::EnterCrying() {
  // The girl picks it up, and her own pose shows it from then on.
  m_sprite->enabled = false;
  Later([this] { Girl().ChangeAnim(EnumActionPlayer::SootheBaby, posSmotheBaby.get()); });
}

void Baby::EnterPlayToy() {
  if (objRobotToy) objRobotToy->SetActive(false);
}

void Baby::EnterSitCry() {
  PlaySound(Clip::babaycry);
  // With the flag set, DelaySitCry chooses Sit_CryAndLose instead, and DelayLoseGame raises the
  // alarm there.
  if (!canFindPosHideWhenCry) AlarmGirl();
}

void Baby::EnterSitHoldMilkBottle() {
  // The counterpart of EnterPlayToy: the separate toy is hidden while the baby plays and shown
  // again when the milk is taken.
  if (objRobotToy) objRobotToy->SetActive(true);
}

void Baby::EnterSitHoldTest() {
  After(0.5f, [this] { Become(Sit_ClumpleTest); });
}

REGISTER(Baby, {"BabyCryingFMS", &Baby::EnterCrying}, {"BabyPlayToyFMS", &Baby::EnterPlayToy},
         {"BabySitCryFMS", &Baby::EnterSitCry},
         {"BabySitDrinkMilkFMS", &Baby::EnterSitHoldMilkBottle},
         {"BabySitHoldTestFMS", &Baby::EnterSitHoldTest}, "BabyEatLollipopFMS",
         "BabyPlayTeddyBearFMS", {"BabySitClumpleTestFMS", &Baby::DelaySitCry}, "BabySitFunFMS",
         "BabySitFunNotWearFMS", "BabySitFunWearTestFMS", "BabySitHungryFMS", "BabySitSurpriseFMS",
         "BabySitWithLollipopFMS", "BabySleepWithValiFMS", "BabyWakeupWithVali",
         {"BabyWannyToyFMS", &Baby::DelaySitCry}, "BabyWithTeaFMS");

}  // namespace tarnwick
