#include "engine/anim/animator.h"
#include "game/level/drag_drop.h"
#include "game/player/shine.h"

namespace tarnwick {

using enum EnumActionPlayer;

void PlayerController::StartWait_FindTest() { static_cast<Shine*>(this)->DelayToWait(); }

void PlayerController::BackFindPosHide() { static_cast<Shine*>(this)->BackToIdle(); }

void Shine::EnterWait() {
  // She waits empty-handed. A tap may have sent her to hide the test, which a drop would have
  // taken from the bar, so it leaves the bar here too.
  HideSlot();
  PlaySound(Clip::wiz);
  Mirror(false);
  m_sprite->order = 1;
  Search();
}

/// The bar's first slot, which holds the test, or none in a bar still empty.
const DragDropObject* Shine::TestSlot() {
  const auto& slots = Manager().listDragObjects;
  return slots.empty() ? nullptr : slots.front().get();
}

/// She idles with the test in her hands, so once it has left the bar she borrows the look of
/// `IdleNotTest`. Her action stays as it is.
void Shine::ShowEmptyHands() {
  const DragDropObject* test = TestSlot();
  if (test && !test->IsLive()) anim->AskFor("IdleNotTest");
}

/// Caught while the test is still in the bar, she is caught with it in her hand.
void Shine::ShowTestInHand() {
  const DragDropObject* test = TestSlot();
  const std::string holding = std::string(anim->State()) + "_WithTest";
  if (test && test->IsLive() && anim->CanAskFor(holding)) anim->AskFor(holding);
}

void Shine::DelayToWait() {
  Manager().LockButtonCamera();
  DelayToWait_1Second();
}

void Shine::DelayToWait_1Second() {
  Later([this] {
    ChangeAnim(EnumActionPlayer::Wait);
    SetPosFollowCamera();
  });
}

void Shine::DelayToWait_NotReturn() {
  Manager().LockButtonCamera();
  Later([] { Manager().WhenNotPaused([] { Manager().StartFindTest(); }); });
}

void Shine::DelayToWait_NotReturn_Lose() {
  Manager().LockButtonCamera();
  Later([this] { ChangeAnimSurprise(); });
}

void Shine::DelayFindPosHide() {
  Later([this] {
    Unblock();
    ChangeAnim(FindPosHide);
  });
}

void Shine::DelayWorry() {
  Later([this] {
    Unblock();
    ChangeAnim(IdleNotTest);
    SetPosFollowCamera();
  });
}

/// Her idle state lowers the blocker again, so the player can act during this search.
void Shine::DelayFindPosWhileMamaAppear() {
  Later([this] {
    Block();
    Search();
    ChangeAnim(FindPosHide);
  });
}

void Shine::DelayStartFindTest() {
  Later([this] { Search(); });
}

void Shine::Delay_NudeFindPosHide() {
  Later([this] {
    Unblock();
    ChangeAnim(Nude_FindPosHide);
  });
}

void Shine::DelayTakeBathtup() {
  const auto* entry = FirstWith(listActionCur, &ActionPlayer::enumActionPlayer, IdleNearBathtup);
  if (!entry) return Complain("her action list has no IdleNearBathtup to follow TakeBathtup");
  After(2, [this, stand = entry->posAction] {
    // A quick player may have given her something else to do by now, even the test for the tub.
    if (currentAction == TakeBathtup) ChangeAnim(IdleNearBathtup, stand);
  });
}

}  // namespace tarnwick
