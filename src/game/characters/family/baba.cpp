#include "game/characters/family/baba.h"

#include "game/prelude.h"
#include "game/props/base/broken_disc.h"

namespace tarnwick {

Baba::Baba() {
  looks = {{Wait, 1},
           {Surprise, 1, "Surprise"},
           {WalkStomachache, 1, "Walk"},
           {InWC_Worry, 1, "InWC"},
           {InWC_Fored, 3, "InWC"},
           {InWC_Fun, 2, "InWC"},
           {CarryCommodity, 1, "Carry"},
           {FallOut, 1, "Fall"},
           {FellFumble, 2, "Fall"},
           {SitAfterFall, 3, "Fall"},
           {Sit_WithTea, 1, "Sit"},
           {Sit_Surprise, 2, "Sit"},
           {Sit_Wating, 4, "Sit"},
           {CarryCommodity_WithTest, 2, "Carry"},
           {Idle_Worry, 3},
           {Run_WithVali, 3, "Walk"},
           {WalkTired, 4, "Walk"},
           {JumptoBath, 1, "Action"},
           {TakeaBath, 2, "Action"},
           {HoldChopSticks, 4},
           {NotChopStickSurprise, 5},
           {Baseball_Ready, 6},
           {HasFrogInPant, 5, "Walk"},
           {Sit_LookRocket, 7},
           {LookRocketFly, 8},
           {SitStickyChair, 9},
           {SitScare, 10},
           {StandScare, 11},
           {Stand_Astride, 12},
           {Stand_Astride_WithTest, 13},
           {Stand_HoldKatana, 14},
           {Stand_HoldKatanaWithTest, 3, "Action"},
           {Stand_HoldKatanaWithSamurai, 4, "Action"},
           {Stand_HoldKatanaWithShreddedSamurai, 14},
           {Stand_HoldKatanaWithShreddedSamuraiTest, 14},
           {Stand_HoldKatanaWithShreddedTest, 14},
           {Stand_FunFace, 15},
           {HoldGun_SightSeeing, 5, "Action"},
           {HoldGun_Fire, 6, "Action"},
           {Sit_YawnSleep, 5, "Sit"},
           {Sit_Hypnotized, 6, "Sit"},
           {Sleep, 16},
           {Sleep_WithChiliSauce, 17},
           {Sleep_WithChiliSauceTest, 18},
           {Sleep_WithChiliSauceMama, 19},
           {Sit_Fun, 7, "Sit"},
           {Stand_SuckRose, 7, "Action"},
           {Stand_RoseWithMama, 8, "Action"},
           {Stand_RoseWithMamaNotHoldHand, 9, "Action"},
           {Sit_ReadNews, 8, "Sit"},
           {Stand_HoldTVBox, 3, "Carry"},
           {FallOut_WithTVBox, 4, "Fall"},
           {FellFumble_WithTVBox, 2, "Fall"}};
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
  if (Dropped(Stand_HoldKatana, EnumObject::SamuraiSuit)) return ShredSamurai();
  if (Dropped(Stand_HoldKatana, EnumObject::Test))
    return ShredTest(Stand_HoldKatanaWithShreddedTest);
  if (Dropped(Stand_HoldKatanaWithShreddedSamurai, EnumObject::Test)) {
    return ShredTest(Stand_HoldKatanaWithShreddedSamuraiTest);
  }

  if (Dropped(Idle, EnumObject::Apple)) Manager().LockButtonCamera();
  if (Dropped(Sit_ReadNews, EnumObject::Test) && objTest) objTest->SetActive(true);
  if (Dropped(Stand_FunFace, EnumObject::BrokenDisc) && objBrokenDisc) {
    objBrokenDisc->SetActive();
    objBrokenDisc->FlyToBroken();
  }
  Super::ShowTest();
}

void Baba::ShredTest(BabaState then) {
  Become(Stand_HoldKatanaWithTest);
  Later([this, then] {
    if (objShreddedTest) objShreddedTest->SetActive(true);
    Become(then);
  });
}

void Baba::ShredSamurai() {
  Become(Stand_HoldKatanaWithSamurai);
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
  Become(NotChopStickSurprise);
  Manager().PopupPickup(EnumObject::Chopsticks);
}

void Baba::OnSearcherTouch(EnumAction action) {
  if (flagCollisionMama) return;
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
