#pragma once

#include <optional>

#include "game/level/reaction.h"

namespace tarnwick {

class Wardrobe;

/// The searcher. She walks a case waypoint by waypoint and action by action; her state is the
/// action she is performing. Which actions the case holds decides the level.
class Mama : public Character<EnumAction> {
 public:
  Mama();

  /// Ignored once the level is over.
  void ChangeAnim(EnumAction action);
  /// Starts walking a case, in place of any walk before. False if it has no first action.
  bool RunToTarget(const CaseStep& walk);

  std::vector<ActionClickMama> listActionClick;

  // The steps of her own that her table of states (mama_states.cpp) is written in.
  void Thump() { Run(DelaySoundFail()); }
  void UpdatePosition() { DepthFromHeight(); }
  /// At her waypoint, if she has one.
  void Place();
  /// Toward where a move from it goes.
  void Flip();
  void TakeTest();
  void PickUpTestBall();
  void StartleGirlUnderTable();

  void DelayNextStep() { GoOnAfter(1); }
  void DelayTurnFace() { GoOnAfter(0.5f); }
  /// Not found: the girl wins.
  void DelayWinGame();
  /// Found: she is caught.
  template <int Variant>
  void DelayLoseGame() {
    ReportFound(Variant);
  }

  void EnterMoveFront();
  void EnterMoveBack();
  void EnterFaceExciting();
  void EnterRun_CoverNose();
  void EnterKnocked();
  void EnterRemoveWood();
  void EnterRemoveChain();
  void EnterRemoveGlue();
  using Interactive::AlarmGirl;

 private:
  using Super::ChangeAnim;
  void Start() override;
  void ShowTest() override;
  void ClickAction() override;
  void ChangeStatus();

  /// Performs the walk's next action. False when there is none.
  bool GoOn();
  void GoOnAfter(float seconds);
  Vec2 Target() const;
  /// A leg along x, at whose end she stands on the target (if `settle`) and does `arrival`.
  void WalkLeg(std::function<void()> arrival, bool settle = true);
  void ReportFound(int variant);
  void RemoveLock(Ref<Object> Wardrobe::*lock);

  std::optional<CaseStep> caseStep;
  Ref<Step> stepCur;
  /// Which waypoint of the case, and which action of the waypoint.
  size_t idCaseCur = 0, idStepCur = 0;
  /// Counts walks, so that a wait left over from an earlier one cannot move this one on.
  int walk_ = 0;
  bool moveFrontAndLose = false;
};

}  // namespace tarnwick
