/*
 * Chooses her winning and caught poses and times what leads to the popups. `ChangeAnim` shows a
 * pose, and its table row or animator state then starts the delay that opens the popup. The pool
 * ending is a chain: `EnterRunBack` ends in `Knocked`, and `EnterKnockBack` ends in
 * `FallDownPool`.
 */
#include "game/frontend/popups.h"
#include "game/level/level.h"
#include "game/player/shine.h"

namespace tarnwick {

using enum EnumActionPlayer;

namespace {

// `variant` matters only while she waits; actions without a caught pose of their own fall back to
// `Supprise`.
EnumActionPlayer CaughtPose(EnumActionPlayer doing, int variant) {
  switch (doing) {
    case EnumActionPlayer::Wait:
      return variant == 1 ? Supprise_TurnFace : Supprise;
    case ReadMagazine:
    case StandWithTest:
      return Supprise_TurnFace;
    case ReadMagazineWithFriend:
      return ReadMagazineSurprise;
    case Sit_PlayStation:
      return Sit_PlayStationSurprise;
    case SitWithTestWorry:
      return SitWithTestSurprise;
    case Sit_DrawTest:
      return Sit_DrawTest_Surprise;
    case Sit_PlayPiano:
      return Sit_PlayPiano_Surprise;
    case PutoutBear:
      return PutoutBearSurprise;
    case Nude_Wait:
      return Nude_Surprise;
    case Sit_Wait:
    case Sleep:
      return Sit_Surprise;
    default:
      return Supprise;
  }
}

}  // namespace

void PlayerController::ChangeStatusWinGame() {
  if (currentAction == Nude_Wait) return ChangeAnim(Nude_Win);
  ChangeAnim(currentAction == SitWithTestWorry ? SitWithTest_Fun : Win);
}

void PlayerController::ChangeAnimSurprise(int variant) {
  ChangeAnim(CaughtPose(currentAction, variant));
}

void PlayerController::RunFear() { ChangeAnimLater(EnumActionPlayer::Run); }

void PlayerController::SurpriseAndRun() {
  ChangeAnim(Supprise);
  RunFear();
}

// Runs inside the `ChangeAnim` call for `Lose`, so afterwards `currentAction` is `Supprise` but
// `preAction` is `Lose`.
void Shine::LoseGame() {
  ChangeAnim(Supprise);
  DelayFailGame();
}

void Shine::DelayFailGame() {
  Manager().popupFailGame->SetData();
  Later([] { Manager().OpenFailGame(); });
}

void Shine::DelayWinGame() {
  After(2, [] { Manager().OpenWinGame(); });
}

void Shine::DelayWin() {
  Later([this] { ChangeStatusWinGame(); });
}

// The popup comes after three seconds, one here and two in `DelayWinGame`, and she takes no
// winning pose meanwhile.
void Shine::DelayWinWin() {
  Later([this] { DelayWinGame(); });
}

void Shine::EnterRun() {
  SetPosAction();
  const float danger = Manager().posOtherCharacter->Position().x;
  // Must follow `SetPosAction`, whose scale reset would undo the mirroring. With her at 2 and the
  // danger at 5, she is mirrored and faces left, away from it.
  Mirror(GetPosition().x <= danger);
  RunToward(danger, -9, 4);
  DelayFailGame();
}

// Looks up the row by `currentAction`. A row whose step isn't found also gives null, so callers
// must test the result before chaining on it.
Tween* Shine::MoveByRule(float seconds) {
  const auto* rule =
      FirstWith(level().listActionCase, &ActionClickShine::enumActionCondition, currentAction);
  if (!rule) level().Complain("listActionCase has no row for " + NameOf(currentAction));
  const Step* step = rule ? level().GetStep(rule->idlisStep) : nullptr;
  return step ? &Animate().Move({level().GetPosition(step->posNextMove), 0}, seconds) : nullptr;
}

void Shine::EnterMoveBack() {
  MoveByRule(6);
  PostEvent(EventID::ShineMoveBack);
}

void Shine::EnterRunBack() {
  if (Tween* move = MoveByRule(2)) move->Then([this] { ChangeAnim(Knocked); });
  PostEvent(EventID::ShineRunBack);
}

void Shine::EnterKnockBack() {
  PlaySound(Clip::wiz);
  if (Tween* move = MoveByRule(2)) move->Then([this] { ChangeAnim(FallDownPool); });
}

void Shine::EnterTransformIntoADog() {
  // She starts transparent so that the fade can bring her in; the delay before the popup begins
  // only when it ends.
  m_sprite->color = {1, 1, 1, 0};
  Animate().Fade(*m_sprite, 1, 1).Then([this] { DelayFailGame(); });
}

}  // namespace tarnwick
