/*
 * Walks the searcher through a case and turns its outcome into a win or a loss. RunToTarget stores
 * the case and plays its first action; the animator state shown for that action calls an Enter
 * method, which moves her or waits and then calls GoOn. GoOn goes through the actions of stepCur
 * and then through the later steps of the case. An action whose handler does not lead back to GoOn
 * leaves her there until a click, a drop or an event intervenes.
 */
#include "game/characters/family/mama.h"

#include "engine/draw/sprite.h"
#include "game/characters/family/baba.h"
#include "game/characters/family/baby.h"
#include "game/core/object_pooling.h"
#include "game/prelude.h"
#include "game/props/base/test_ball.h"
#include "game/props/click/wardrobe.h"

namespace tarnwick {

using enum EnumAction;

void Mama::Start() {
  Listen(EventID::CameraMoveFirstScreen, [this] { ChangeStatus(); });
  Listen<IDListStep>(EventID::RingBellWhenHasCat, [this](IDListStep id) {
    // Unlike a search, this walk leaves the player free to act.
    Manager().ChooseCase(id);
    if (Manager().caseStepCur) RunToTarget(*Manager().caseStepCur);
  });
}

void Mama::ChangeAnim(EnumAction action) {
  if (Manager().IsOver()) return;
  // The flag latches: once MoveFrontAndLose has been played, later MoveFront legs end in
  // DelayWinGame too, and a new walk does not clear it.
  moveFrontAndLose |= action == MoveFrontAndLose;
  Become(action);
}

bool Mama::RunToTarget(const CaseStep& walk) {
  Step* first = walk.listStep.empty() ? nullptr : level().GetStep(walk.listStep[0]);
  if (!first || first->listAction.empty()) return false;
  KillDot();
  anim->DropRequests();
  ++walk_;
  caseStep = walk;
  stepCur = first;
  idCaseCur = idStepCur = 0;
  ChangeAnim(first->listAction[0]);
  if (Is(MoveFront)) After(0.4f, [] { PlaySoundFX(Clip::Hey); });
  return true;
}

// With two actions in a step, idStepCur goes from 0 to 1 and the second plays; the next call makes
// it 2, so idCaseCur rises by one and idStepCur returns to 0. True means that the indices moved,
// even if ChangeAnim then ignores the action because the level is over.
bool Mama::GoOn() {
  if (!caseStep || !stepCur) return false;
  if (++idStepCur >= stepCur->listAction.size()) {
    if (++idCaseCur >= caseStep->listStep.size()) return false;
    const IDStep id = caseStep->listStep[idCaseCur];
    Step* next = level().GetStep(id);
    if (!next || next->listAction.empty()) {
      level().Complain("the search cannot go on at " + NameOf(id));
      return false;
    }
    stepCur = next;
    idStepCur = 0;
  }
  ChangeAnim(stepCur->listAction[idStepCur]);
  return true;
}

void Mama::GoOnAfter(float seconds) {
  // The wait keeps the number of its walk: if it was set in walk 1 and RunToTarget has since
  // raised walk_ to 2, it does nothing.
  After(seconds, [this, walk = walk_] {
    if (walk == walk_) GoOn();
  });
}

void Mama::DelayWinGame() {
  Later([] { Girl().ChangeStatusWinGame(); });
  DelayNextStep();
}

void Mama::ReportFound(int variant) {
  After(0.25f, [variant] {
    Girl().ChangeAnimSurprise(variant);
    if (Baba::THIS) Baba::THIS->ChangeAnimSurprise();
    if (Baby::THIS) Baby::THIS->ChangeAnimSurprise();
  });
}

void Mama::Place() {
  if (stepCur) object().SetPosition({stepCur->Position(), stepCur->Position().y});
}

Vec2 Mama::Target() const {
  return stepCur ? level().GetPositionNew(stepCur->posNextMove) : GetPosition().xy();
}

void Mama::Flip() {
  float& scale = object().localScale.x;
  // The absolute value keeps her size: a scale of -0.5 becomes 0.5 for a target at a greater x.
  // The comparison is strict, so a target at her own x, as when she has no step, gives a negative
  // scale.
  scale = Target().x > GetPosition().x ? std::abs(scale) : -std::abs(scale);
}

void Mama::WalkLeg(std::function<void()> arrival, bool settle) {
  Place();
  Flip();
  // Read once, so that she settles on the point the tween was sent to even if stepCur has changed
  // by then. MoveX does not change her height; settling supplies it.
  const Vec2 target = Target();
  Animate().MoveX(target.x, GameConstant::speedMove).Then([this, target, arrival, settle] {
    if (settle) object().SetPosition({target, target.y});
    if (arrival) arrival();
  });
}

void Mama::EnterMoveFront() {
  PlaySound(Clip::mamaRun);
  // A leg that gives up ends where the tween left her, without stepping to the target's height.
  WalkLeg(
      [this] {
        if (moveFrontAndLose) return DelayWinGame();
        KillDot();
        GoOn();
      },
      !moveFrontAndLose);
}

void Mama::EnterFaceExciting() {
  WalkLeg([this] { GoOn(); });
}

void Mama::EnterRun_CoverNose() {
  // The timers start with the run and not at its end, so the next action may begin while she is
  // still running.
  DelayWinGame();
  WalkLeg({});
}

void Mama::EnterMoveBack() {
  PostEvent(EventID::ShineRunBack);
  PlaySound(Clip::mamaRun);
  Place();
  Animate().Move({Target(), 0}, GameConstant::speedMove).Then([this] {
    DepthFromHeight();
    // The result counts only when GoOn has no further action to play. Fail means that the girl is
    // caught; other results let her win.
    if (GoOn() || !caseStep) return;
    caseStep->resultStep == ResultStep::Fail ? ReportFound(0) : DelayWinGame();
  });
}

void Mama::EnterKnocked() {
  Place();
  Flip();
  PlaySoundFX(Clip::wiz);
  Animate().Move({Target(), 0}, GameConstant::speedMove);
  DelayNextStep();
}

void Mama::RemoveLock(Ref<Object> Wardrobe::*lock) {
  Place();
  const auto wardrobe = FindObjectOfType<Wardrobe>();
  if (!wardrobe) return;
  Later([wardrobe, lock] { SetShown((*wardrobe).*lock, false); });
  DelayNextStep();
}

void Mama::EnterRemoveWood() { RemoveLock(&Wardrobe::sprWood); }
void Mama::EnterRemoveChain() { RemoveLock(&Wardrobe::sprChain); }
void Mama::EnterRemoveGlue() { RemoveLock(&Wardrobe::sprGlue); }

/// There is only one test: now that she holds it up, neither a prop nor the bar may go on showing
/// it.
void Mama::TakeTest() {
  Manager().objTest->SetActive(false);
  Manager().HideTest();
  PostEvent(EventID::MamaTakesTest);
  // The loose test, face up or face down.
  const Asset<Picture> test = ObjectPooling::GetSpriteObject(EnumObject::Test);
  const Asset<Picture> faceDown = Assets::Get().Load<Picture>("items/test_face_down");
  level().object().ForEachInTree([&](const Object& thing) {
    Sprite* sprite = thing.Get<Sprite>();
    if (sprite && (sprite->picture == test || sprite->picture == faceDown)) sprite->enabled = false;
  });
}

void Mama::PickUpTestBall() {
  if (const auto ball = FindObjectOfType<TestBall>()) ball->DisActive();
}

void Mama::StartleGirlUnderTable() { Girl().SuppriseAfterTable(); }

void Mama::ShowTest() {
  if (!Dropped(HugBabaWithRoseSurprise, EnumObject::Test)) return;
  ChangeAnim(HugBabaWithRoseHoldTest);
  Manager().HideTest();
  // The throw's entry in the table of states leads to DelayWinGame, so this drop ends in the
  // girl's favour.
  Later([this] { ChangeAnim(HugBabaWithRoseThrowTest); });
}

void Mama::ClickAction() {
  const auto* row = FirstWith(listActionClick, &ActionClickMama::enumActionClick, statusCur);
  if (!row) return;
  canPickup = true;
  if (!row->isEndStep) return ChangeAnim(row->enumActionClickChange);
  Manager().ChooseCase(row->idlisStep);
  Manager().StartFindTest();
}

/// While the camera was away, she went over to the mirror.
void Mama::ChangeStatus() {
  if (!Is(Idle_Funny)) return;
  Step* mirror = level().GetStep(Standup_Makeup);
  if (!mirror) return level().Complain("no step holds Standup_Makeup");
  stepCur = mirror;
  Place();
  ChangeAnim(Standup_Makeup);
}

}  // namespace tarnwick
