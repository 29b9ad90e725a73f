#pragma once

#include "game/level/game_manager.h"
#include "game/player/player_controller.h"

namespace tarnwick {

/// The girl's component: the steps of her own that her two tables are written in. Each `Delay` step
/// waits a second unless it says otherwise, and none is ever cancelled.
class Shine final : public PlayerController {
 public:
  template <EnumActionPlayer Action>
  void Then() {
    ChangeAnimLater(Action);
  }
  void Block() { Manager().NotTouchScreen(); }
  void Unblock() { Manager().UnlockTouchScreen(); }
  void Search() { Manager().StartFindTest(); }
  void HideSlot() { Manager().HideTest(); }

  // Placing and facing (player_placement.cpp).
  void SetPosAction();
  void SetPosFollowCamera();
  void Flip_Charater_HideTest();
  void FaceOtherCharacter();
  void DefaltLayer() { ChangeLayerSprite(Layer::Player, 0); }
  void GoUnderTable() { ChangeLayerSprite(Layer::Object, -1); }
  void Vanish() { m_sprite->enabled = false; }

  // Hiding and waiting (player_hiding.cpp).
  void EnterWait();
  static const DragDropObject* TestSlot();
  void ShowEmptyHands();
  void ShowTestInHand();
  void MarkTestHidden() { hideTestDone = true; }
  void DelayToWait();
  void DelayToWait_1Second();
  void DelayToWait_NotReturn();
  void DelayToWait_NotReturn_Lose();
  void DelayFindPosHide();
  void DelayWorry();
  void BackToIdle() {
    Block();
    DelayFindPosHide();
  }
  void BackWithoutTest() {
    Block();
    DelayWorry();
  }
  void DelayFindPosWhileMamaAppear();
  void DelayStartFindTest();
  void Delay_NudeFindPosHide();
  void DelayTakeBathtup();

  // Winning and losing (player_endings.cpp).
  void LoseGame();
  void DelayFailGame();
  void DelayWinGame();
  void DelayWin();
  void DelayWinWin();
  void EnterRun();
  void EnterMoveBack();
  void EnterRunBack();
  void EnterKnockBack();
  void EnterTransformIntoADog();

  // Items and props (player_items.cpp).
  void DelayTakePaperHolder();
  void PageToSecondScreen() { Manager().Button_Next(); }
  void DelayGetChickenFoodDone();
  void DelayGetFakeCandy();
  void DelayOrigamiSticky();
  void DelayThrowTestBall();
  void ShowTestInFlowers();
  void EnterJokeYoungBoy();
  void EnterJokeYoungBoyDone();

 private:
  void ResetScale();
  void Mirror(bool mirrored);
  /// To where the level's `listActionCase` sends her present action. Null if it has no such row.
  Tween* MoveByRule(float seconds);

  bool hideTestDone = false;
};

/// Short names for the steps that her tables use most.
namespace steps {

template <EnumActionPlayer Action>
constexpr auto Then = &Shine::Then<Action>;

constexpr auto Pose = &Shine::SetPosAction;
constexpr auto Turn = &Shine::Flip_Charater_HideTest;
constexpr auto ToAnchor = &Shine::SetPosFollowCamera;
constexpr auto Block = &Shine::Block;
constexpr auto Search = &Shine::Search;
constexpr auto HideSlot = &Shine::HideSlot;
constexpr auto Gasp = Say<Clip::hurt5>;
constexpr auto ThenWait = &Shine::DelayToWait;
constexpr auto ThenSearch = &Shine::DelayStartFindTest;
constexpr auto ThenFlee = Then<EnumActionPlayer::Run>;
constexpr auto ThenFail = &Shine::DelayFailGame;
constexpr auto ThenWin = &Shine::DelayWinGame;
constexpr auto BackToIdle = &Shine::BackToIdle;
constexpr auto BackWithoutTest = &Shine::BackWithoutTest;

}  // namespace steps

}  // namespace tarnwick
