#pragma once

#include <vector>

#include "game/data/records.h"

namespace tarnwick {

/// A waypoint.
class Step : public Component {
 public:
  /// `at` is a position, or the name of an object or spot to stand on.
  void Declare(Fields& f) override;
  Vec2 Position() const { return object().Position().xy(); }

  IDStep idStep{};
  /// What the searcher does here, in order.
  std::vector<EnumAction> listAction;
  /// Where a move from here goes.
  IDStep posNextMove{};
};

/// A level's script, on the root of its template. Lookups answer the first match.
class Level : public Component {
 public:
  void Declare(Fields& f) override;
  void Check() override;
  /// The opening: poses the searcher, if the level has her on stage, and lets play begin.
  void SetData();

  Step* GetStep(IDStep id) const;
  /// The first waypoint at which the searcher performs `action`.
  Step* GetStep(EnumAction action) const;
  /// A missing waypoint skips the caller's step.
  Vec2 GetPosition(IDStep id) const;
  /// (0, 0) for a missing waypoint.
  Vec2 GetPositionNew(IDStep id) const;
  const CaseStep* GetCaseStep(IDListStep id) const;
  const ActionClickShine* GetActionClickShine(EnumActionPlayer action) const;

  // For `Check`: each has `user` complain if the level lacks what is named.
  void ExpectStep(const Component& user, IDStep id) const;
  void ExpectCase(const Component& user, IDListStep id) const;

  IDLEVEL idLevel{};
  std::vector<CaseStep> listCase;
  std::vector<Ref<Step>> listStep;
  PosAction<EnumAction> posStartMama;
  std::vector<ActionClickMama> listActionClick;
  std::vector<ActionClickShine> listActionClickShine, listActionCase;
  std::vector<StatusWithCase<EnumAction>> list_StatusWithCasesMama;

 private:
  Routine Open();
  void CheckWalk(const CaseStep& walk) const;
};

}  // namespace tarnwick
