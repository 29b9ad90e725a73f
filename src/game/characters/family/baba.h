#pragma once

#include "game/level/reaction.h"

namespace tarnwick {

class BrokenDisc;

NAMED_ENUM(BabaState, None, Idle, Wait, Surprise, WalkStomachache, InWC_Worry, InWC_Fored, InWC_Fun,
           CarryCommodity, FallOut, FellFumble, SitAfterFall, Sit_WithTea, Sit_Surprise,
           Sit_Smoking, Sit_Wating, CarryCommodity_WithTest, Idle_Worry, Run_WithVali, WalkTired,
           JumptoBath, TakeaBath, HoldChopSticks, NotChopStickSurprise, Baseball_Ready,
           HasFrogInPant, Sit_LookRocket, LookRocketFly, SitStickyChair, SitScare, StandScare,
           Stand_Astride, Stand_Astride_WithTest, Stand_HoldKatana, Stand_HoldKatanaWithTest,
           Stand_HoldKatanaWithSamurai, Stand_HoldKatanaWithShreddedSamurai,
           Stand_HoldKatanaWithShreddedSamuraiTest, Stand_HoldKatanaWithShreddedTest, Stand_FunFace,
           HoldGun_SightSeeing, HoldGun_Fire, Sit_YawnSleep, Sit_Hypnotized, Sleep,
           Sleep_WithChiliSauce, Sleep_WithChiliSauceTest, Sleep_WithChiliSauceMama, Sit_Fun,
           Stand_SuckRose, Stand_RoseWithMama, Stand_RoseWithMamaNotHoldHand, Sit_ReadNews,
           Stand_HoldTVBox, FallOut_WithTVBox, FellFumble_WithTVBox);

/// The father. Each level starts him in the state that opens one of his little stories.
class Baba : public Character<BabaState> {
  using enum BabaState;

 public:
  static inline Ref<Baba> THIS;

  Baba();
  void ChangeAnim() override;
  /// The searcher has found the test.
  void ChangeAnimSurprise();

  // What entering an animator state sets off (baba_states.cpp).
  void EnterWalk_Stomachache();
  void EnterInWC_Fun();
  void EnterFallOut();
  void EnterFallOut_WithTVBox();
  void EnterFellFumble();
  void EnterRunWithVali();
  void EnterJumpToBath();
  void EnterTakeaBath();
  void EnterHasFrogInPant();
  void EnterStand_HoldKatataWithTest();
  void EnterStand_HoldKatataWithSamurai();
  void EnterHoldGun_SightSeeing();
  void EnterHoldGun_Fighting();
  void EnterSit_Hypnotized();
  void EnterSleep();
  void EnterSit_ReadNews();
  void EnterStand_SuckRose();
  void EnterStand_RoseWithMama();
  void EnterStand_RoseWithMamaNotHoldHand();

 private:
  void Declare(Fields& f) override;
  void Check() override;
  void Awake() override;
  void Start() override;
  void ShowTest() override;
  void ClickAction() override;
  void OnSearcherTouch(EnumAction action) override;

  void ChangeStatus();
  void ShredTest(BabaState then);
  void ShredSamurai();
  void DelayFlash();
  void CheckRoute() const;
  /// The waypoints of his first case. Without any the step is skipped.
  const std::vector<IDStep>& Route() const;
  /// Puts him on the route's first waypoint and answers where the move from there goes.
  Vec2 StartRoute();

  std::vector<CaseStep> listCase;
  /// What he drops when he falls.
  Ref<Object> lader, objTVBox;
  Ref<Object> objShreddedTest, objShreddedSamurai, objTest;
  Ref<BrokenDisc> objBrokenDisc;
};

}  // namespace tarnwick
