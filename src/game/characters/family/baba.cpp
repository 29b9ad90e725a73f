/*
 * Moves the father from one BabaState to the next as items are dropped on him, the searcher
 * touches him or level events arrive. Plain transitions are rows in the tables that the
 * constructor fills. ShowTest and OnSearcherTouch first deal with the cases that need several
 * steps or side effects, then leave the rest to the base class. Check asks the level for the
 * positions, walks and route steps that these transitions rely on.
 */
#include "game/characters/family/baba.h"

#include "game/prelude.h"
#include "game/props/base/broken_disc.h"

namespace tarnwick {

Baba::Baba() {
  // The three shredded states share one look but stay apart in the logic, since each accepts
  // different items and touches.
  looks = {{Stand_HoldKatanaWithShreddedSamurai, "Stand_HoldKatana"},
           {Stand_HoldKatanaWithShreddedSamuraiTest, "Stand_HoldKatana"},
           {Stand_HoldKatanaWithShreddedTest, "Stand_HoldKatana"},
           {FellFumble_WithTVBox, "FellFumble"}};
  // A row reads state, item, next state: a Banana dropped in Idle gives WalkStomachache.
  drops = {{Idle, EnumObject::Banana, WalkStomachache},
           {Idle, EnumObject::Apple, WalkStomachache},
           {Idle, EnumObject::Test, Wait},
           {InWC_Worry, EnumObject::Test, InWC_Fored},
           {CarryCommodity, EnumObject::Test, CarryCommodity_WithTest},
           {CarryCommodity, EnumObject::Marbles, FallOut},
           {CarryCommodity, EnumObject::BananaPeel, FallOut},
           {Stand_Astride, EnumObject::Katana, Stand_HoldKatana},
           {Stand_Astride, EnumObject::Test, Stand_Astride_WithTest},
           {Stand_FunFace, EnumObject::BrokenDisc, HoldGun_SightSeeing},
           {Sit_YawnSleep, EnumObject::CoinHypnotized, Sit_Hypnotized},
           {Sleep, EnumObject::ChiliSauce, Sleep_WithChiliSauce},
           {Sleep_WithChiliSauce, EnumObject::Test, Sleep_WithChiliSauceTest},
           {Sit_Fun, EnumObject::ARose, Stand_SuckRose},
           {Stand_HoldTVBox, EnumObject::Soap, FallOut_WithTVBox}};
  touches = {
      {Stand_Astride_WithTest, EnumAction::FindStand, Surprise},
      {Stand_SuckRose, EnumAction::HugBabaWithRoseHoldTest, Stand_RoseWithMamaNotHoldHand},
      {Stand_RoseWithMama, EnumAction::HugBabaWithRoseHoldTest, Stand_RoseWithMamaNotHoldHand}};
}

void Baba::Declare(Fields& f) {
  Super::Declare(f);
  f.Optional(FIELD(listCase));
  f.Optional(FIELD(lader));
  f.Optional(FIELD(objTVBox));
  f.Optional(FIELD(objShreddedTest));
  f.Optional(FIELD(objShreddedSamurai));
  f.Optional(FIELD(objTest));
  f.Optional(FIELD(objBrokenDisc));
}

void Baba::Check() {
  Super::Check();
  if (!IsInLevel()) return;
  // EnterWalk_Stomachache walks and then takes up the InWC_Fun position, so the level must supply
  // both.
  if (Is(Idle) && (Takes(EnumObject::Banana) || Takes(EnumObject::Apple))) {
    ExpectWalk(WalkStomachache);
    ExpectPos(InWC_Fun);
  }
  if (Is(Baseball_Ready) && !list_StatusWithCases.empty()) ExpectWalk(HasFrogInPant);
  if (Is(WalkTired) || (Is(Idle_Worry) && !list_StatusWithCases.empty())) CheckRoute();
  if (Takes(EnumObject::CoinHypnotized)) ExpectPos(Sleep);
  if (Takes(EnumObject::ARose)) ExpectPos(Stand_RoseWithMama);
  if (objBrokenDisc) objBrokenDisc->ExpectWalk(BrokenDiscState::FlyToBroken);
}

void Baba::CheckRoute() const {
  if (listCase.empty() || Route().empty()) return Complain("listCase needs a case with a step");
  for (const IDStep id : Route()) level().ExpectStep(*this, id);
  const Step* first = level().GetStep(Route().front());
  // Idle_Worry is exempt, because EnterRunWithVali leaves him where he is when posNextMove is
  // None.
  if (Is(WalkTired) && first && first->posNextMove == IDStep::None) {
    first->Complain("a walk needs a posNextMove");
  }
}

void Baba::Awake() {
  Super::Awake();
  THIS = this;
}

void Baba::Start() {
  DepthFromHeight();
  Super::Start();
  Listen(EventID::BabaLookRocketFly, [this] { ChangeStatus(); });
  Listen(EventID::BabaStandScare, [this] { ChangeStatus(); });
}

void Baba::ChangeAnim() {
  Super::ChangeAnim();
  if (Is(HasFrogInPant)) SetPos();
}

// Both events share this handler, so his state and not the event picks the change. In other states
// it does nothing.
void Baba::ChangeStatus() {
  if (Is(Sit_LookRocket)) Become(LookRocketFly);
  if (Is(SitScare)) Become(StandScare);
}

void Baba::ChangeAnimSurprise() {
  if (Is(Wait)) Become(Surprise);
  if (Is(Sit_Wating)) Become(Sit_Surprise);
}

void Baba::ShowTest() {
  if (Is(Idle_Worry)) return Become(Run_WithVali);
  if (Is(Baseball_Ready)) {
    Become(HasFrogInPant);
    return PostEvent(EventID::BabaHasFrogInPant);
  }
  // The shredding cases return early and so bypass Super::ShowTest, because they pass through an
  // intermediate state before the final one.
  if (Dropped(Stand_HoldKatana, EnumObject::SamuraiSuit)) return ShredSamurai();
  if (Dropped(Stand_HoldKatana, EnumObject::Test))
    return ShredTest(Stand_HoldKatanaWithShreddedTest);
  if (Dropped(Stand_HoldKatanaWithShreddedSamurai, EnumObject::Test)) {
    return ShredTest(Stand_HoldKatanaWithShreddedSamuraiTest);
  }

  // Covers the walk that the drops table starts next. EnterWalk_Stomachache unlocks the button
  // when the walk ends. These tests must precede Super::ShowTest, which may move him out of the
  // state they look for.
  if (Dropped(Idle, EnumObject::Apple)) Manager().LockButtonCamera();
  if (Dropped(Sit_ReadNews, EnumObject::Test) && objTest) objTest->SetActive(true);
  if (Dropped(Stand_FunFace, EnumObject::BrokenDisc) && objBrokenDisc) {
    objBrokenDisc->SetActive();
    objBrokenDisc->FlyToBroken();
  }
  Super::ShowTest();
}

// The intermediate state sounds the cut through its entry method, and the shreds appear together
// with the final state. The caller passes that state because a samurai suit may have been shredded
// before the test.
void Baba::ShredTest(BabaState then) {
  Become(Stand_HoldKatanaWithTest);
  Later([this, then] {
    if (objShreddedTest) objShreddedTest->SetActive(true);
    Become(then);
  });
}

void Baba::ShredSamurai() {
  Become(Stand_HoldKatanaWithSamurai);
  // Touch is held back until the deferred step, which must release it on every run.
  Manager().NotTouchScreen();
  Later([this] {
    Manager().UnlockTouchScreen();
    if (objShreddedSamurai) objShreddedSamurai->SetActive(true);
    Become(Stand_HoldKatanaWithShreddedSamurai);
  });
}

void Baba::ClickAction() {
  if (!Is(HoldChopSticks)) return;
  canPickup = true;
  // Leaving HoldChopSticks at once means that a second tap fails the test above and gives no
  // second pair.
  Become(NotChopStickSurprise);
  Manager().PopupPickup(EnumObject::Chopsticks);
}

void Baba::OnSearcherTouch(EnumAction action) {
  if (flagCollisionMama) return;
  // The state is tested first, so FirstTouch is called here only while the shredded test lies
  // there. If it answers false, the touch still reaches the base class.
  if (Is(Stand_HoldKatanaWithShreddedTest) && FirstTouch(action == EnumAction::Sit_SortSmallTest)) {
    if (objShreddedTest) objShreddedTest->SetActive(false);
  } else if (Is(Stand_SuckRose) && action == EnumAction::HugBabaWithRoseSurprise) {
    // Not his one touch: he has still to answer when she is handed the test.
    Become(Stand_RoseWithMama);
  } else {
    Super::OnSearcherTouch(action);
  }
}

}  // namespace tarnwick
