/*
 * Holds what happens as the father enters each animator state: walks, sounds, touch locks, props
 * and follow-on states. The REGISTER table at the end ties animator names to these methods. A
 * method often ends in Become, which leads to the next entry, so a story runs as a chain. Locks
 * taken on entry are released in a deferred step or in a later state's entry, so changing one link
 * can leave the screen locked.
 */
#include "game/characters/family/baba.h"
#include "game/prelude.h"
#include "game/props/base/door_wc.h"
#include "game/props/base/paper_holder.h"
#include "game/props/click/basket.h"
#include "game/props/click/bathtup.h"

namespace tarnwick {
namespace {

constexpr float kMoveSeconds = 2;

}  // namespace

// Throwing here keeps front() and back() in the callers from running on an empty vector.
const std::vector<IDStep>& Baba::Route() const {
  if (listCase.empty() || listCase.front().listStep.empty()) throw ContentError("he has no route");
  return listCase.front().listStep;
}

// The destination comes from the first step's posNextMove, not from the second entry of the route.
// With a route of A, B where A names C, he is put on A and the position of C is returned.
Vec2 Baba::StartRoute() {
  const Vec2 start = level().GetPosition(Route().front());
  object().SetPosition({start, 0});
  return level().GetPosition(level().GetStep(Route().front())->posNextMove);
}

void Baba::EnterWalk_Stomachache() {
  Walk(kMoveSeconds, Turn::No).Then([this] {
    DepthFromHeight();
    Manager().UnlockButtonCamera();
    Become(InWC_Fun);
    // Follows Become so that the position taken is the one for InWC_Fun, which Check demands.
    SetPos();
  });
}

void Baba::EnterInWC_Fun() {
  // The door first: the holder cannot be found while it is shut away.
  const Ref<DoorWC> door = FindObjectOfType<DoorWC>();
  if (door && door->statusCur == DoorWCState::Close) door->ClickAction();
  const Ref<PaperHolder> holder = FindObjectOfType<PaperHolder>();
  // He turns to InWC_Worry only if a holder is found and it is Clean. Otherwise he stays as he is.
  if (holder && holder->statusCur == PaperHolderState::Clean) {
    Manager().UnlockButtonCamera();
    Become(InWC_Worry);
  }
}

// Touch stays blocked until he lies on the ground, and what he carried appears in that same step.
// Either object may be unset, as a level need not use both.
void Baba::EnterFallOut() {
  Manager().NotTouchScreen();
  Later([this] {
    Become(FellFumble);
    Manager().UnlockTouchScreen();
    if (lader) lader->SetActive(true);
    if (objTVBox) objTVBox->SetActive(true);
  });
}

void Baba::EnterFallOut_WithTVBox() {
  Manager().NotTouchScreen();
  PlaySoundFX(Clip::drop);
  Later([this] {
    Become(FellFumble_WithTVBox);
    Manager().UnlockTouchScreen();
    if (objTVBox) objTVBox->SetActive(true);
  });
}

void Baba::EnterFellFumble() { PlaySoundFX(Clip::drop); }

void Baba::EnterRunWithVali() {
  const Step* first = level().GetStep(Route().front());
  // Without a next waypoint he runs on the spot, and StartRoute is not called, so his position is
  // kept.
  if (first && first->posNextMove == IDStep::None) return;
  const Vec2 target = StartRoute();
  // Only x moves: from (1, 2) towards (5, 3) he ends at (5, 2).
  Animate().MoveX(target.x, kMoveSeconds);
}

void Baba::EnterJumpToBath() {
  const Vec2 target = StartRoute();
  Manager().NotTouchScreen();
  Animate().Move({target, 0}, kMoveSeconds).Then([this] {
    Manager().UnlockTouchScreen();
    // The leap goes to the first step's posNextMove, and he is then set on the route's last
    // waypoint. This must come before DepthFromHeight, which works from where he stands.
    object().SetPosition({level().GetPosition(Route().back()), 0});
    DepthFromHeight();  // Behind the near side of the tub.
    Become(TakeaBath);
  });
}

// Tub and basket are both optional. The tub's status is written directly, while the basket changes
// through Become.
void Baba::EnterTakeaBath() {
  PlaySoundFX(Clip::inwater);
  if (const Ref<Bathtup> tub = FindObjectOfType<Bathtup>()) tub->statusCur = BathtupState::HasBaba;
  if (const Ref<Basket> basket = FindObjectOfType<Basket>())
    basket->Become(BasketState::IdleWithClothes);
}

// Nothing follows the walk, so he remains in HasFrogInPant when it ends.
void Baba::EnterHasFrogInPant() { Walk(kMoveSeconds, Turn::No); }

void Baba::DelayFlash() {
  After(0.2f, [] { PlaySoundFX(Clip::rodKata); });
}

void Baba::EnterStand_HoldKatataWithTest() { DelayFlash(); }

void Baba::EnterStand_HoldKatataWithSamurai() { DelayFlash(); }

// Together with the next method this forms a loop: HoldGun_SightSeeing, HoldGun_Fire, then
// Stand_FunFace, the state in which the BrokenDisc was dropped.
void Baba::EnterHoldGun_SightSeeing() { BecomeLater(HoldGun_Fire); }

void Baba::EnterHoldGun_Fighting() { BecomeLater(Stand_FunFace); }

void Baba::EnterSit_Hypnotized() {
  Later([this] {
    Become(Sleep);
    SetPos();
  });
}

void Baba::EnterSleep() { PlaySoundFX(Clip::sleep); }

void Baba::EnterSit_ReadNews() { DepthFromHeight(); }

// The lock outlasts this state. EnterStand_RoseWithMama lifts it after OnSearcherTouch has moved
// him on.
void Baba::EnterStand_SuckRose() { Manager().NotTouchScreen(); }

void Baba::EnterStand_RoseWithMama() {
  SetPos();
  DepthFromHeight();
  Manager().UnlockTouchScreen();
}

void Baba::EnterStand_RoseWithMamaNotHoldHand() { DepthFromHeight(); }

// Look a handler up here and not by its name: BabaHoldGun_FireFMS runs EnterHoldGun_Fighting.
// Names listed bare have no entry method of his.
REGISTER(Baba, {"BabaFallOutFMS", &Baba::EnterFallOut},
         {"BabaFallOut_WithTVBoxFMS", &Baba::EnterFallOut_WithTVBox},
         {"BabaFellFumbleFMS", &Baba::EnterFellFumble},
         {"BabaHasFrogInPantFMS", &Baba::EnterHasFrogInPant},
         {"BabaHoldGun_FireFMS", &Baba::EnterHoldGun_Fighting},
         {"BabaHoldGun_SightSeeingFMS", &Baba::EnterHoldGun_SightSeeing},
         {"BabaInWCFunFMS", &Baba::EnterInWC_Fun}, {"BabaJumpToBathtubFMS", &Baba::EnterJumpToBath},
         {"BabaRunWithValiFMS", &Baba::EnterRunWithVali},
         {"BabaSit_HypnotizedFMS", &Baba::EnterSit_Hypnotized},
         {"BabaSit_ReadNewFMS", &Baba::EnterSit_ReadNews}, {"BabaSleepFMS", &Baba::EnterSleep},
         {"BabaStand_HoldKatanaWithSamuraiSuitFMS", &Baba::EnterStand_HoldKatataWithSamurai},
         {"BabaStand_HoldKatanaWithTestFMS", &Baba::EnterStand_HoldKatataWithTest},
         {"BabaStand_RoseWithMamaFMS", &Baba::EnterStand_RoseWithMama},
         {"BabaStand_RoseWithMamaNotHoldHandFMS", &Baba::EnterStand_RoseWithMamaNotHoldHand},
         {"BabaStand_SuckRoseFMS", &Baba::EnterStand_SuckRose},
         {"BabaTakeaBathFMS", &Baba::EnterTakeaBath},
         {"BabaWalkStomachacheFMS", &Baba::EnterWalk_Stomachache}, "BabaCarryFMS",
         "BabaCarryWithTestFMS", "BabaIdeWorryFMS", {"BabaIdleFMS", Parameter::Keep},
         "BabaInWCForcedFMS", "BabaInWCWorryFMS", "BabaReadyBaseballFMS", "BabaSitAfterFallFMS",
         "BabaSitHoldChopSticksFMS", "BabaSitNotChopSticksSurpriseFMS", "BabaSitScareFMS",
         "BabaSitStickyChairFMS", "BabaSitSurpriseFMS", "BabaSitWaitingFMS", "BabaSit_FunFMS",
         "BabaSit_LookRocketFMS", "BabaSit_YawnSleepFMS", "BabaSleep_WithChiliSauceFMS",
         "BabaSleep_WithChiliSauceMamaFMS", "BabaSleep_WithChiliSauceTestFMS", "BabaStandScareFMS",
         "BabaStand_AstrideFMS", "BabaStand_AstrideWithTestFMS", "BabaStand_FunFaceFMS",
         "BabaStand_HoldKatanaFMS", "BabaStand_HoldTVBoxFMS", "BabaSurpriseFMS", "BabaWaitFMS",
         "BabaWalkTiredFMS", "Baba_LookRocketFlyFMS");

}  // namespace tarnwick
