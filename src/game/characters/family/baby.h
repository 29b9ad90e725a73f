#pragma once

#include "game/level/reaction.h"

namespace tarnwick {

NAMED_ENUM(BabyState, None, SitWithMilkTea, Sleep_WithVali, Wakeup_WithVali, Play_TeddyBear,
           Sit_Cry, Sit_Surprise, Sit_WithLollipop, Sit_EatLollipop, Crying, Sit_Hungry,
           Sit_HoldTest, Sit_NotWear, Sit_WearTest, Sit_DrinkMilk, Sit_Fun, Sit_PlayToy,
           Sit_WannaToy, Sit_ClumpleTest, Sit_CryAndLose);

/// The baby of the family. Its crying can lose the level without any search.
class Baby : public Character<BabyState> {
  using enum BabyState;

 public:
  static inline Ref<Baby> THIS;

  /// What a tap does in one state.
  struct ActionClick {
    void Declare(Fields& f);

    BabyState statusObject{}, statusChange{};
    Drop girl;
  };

  Baby();
  /// The searcher has found the test.
  void ChangeAnimSurprise();

  void EnterCrying();
  void EnterPlayToy();
  void EnterSitCry();
  void EnterSitHoldMilkBottle();
  void EnterSitHoldTest();
  /// The tantrum that follows crumpling the test, or losing the toy.
  void DelaySitCry();

 private:
  void Declare(Fields& f) override;
  void Check() override;
  void Awake() override;
  void Start() override;
  void ChangeAnim() override;
  void ShowTest() override;
  void ClickAction() override;

  void DelayWakeup_PlayTeddyBear();
  void DelayLoseGame();

  std::vector<ActionClick> listActionClick;
  /// Despite its name: a tantrum loses the level.
  bool canFindPosHideWhenCry = false;
  Ref<Object> posSmotheBaby;
  Ref<Object> objVali, objTeddyBear, objTest, objRobotToy;
};

}  // namespace tarnwick
