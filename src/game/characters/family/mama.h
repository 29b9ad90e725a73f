#pragma once

#include "game/level/reaction.h"

namespace tarnwick {

/// The searcher. Her state is the action she is performing.
class Mama : public Character<EnumAction> {
 public:
  using Super::ChangeAnim;
  void ChangeAnim(EnumAction action);
  /// Starts walking a case from its beginning. False if it has no first action.
  bool RunToTarget(const CaseStep& walk);

  std::vector<ActionClickMama> listActionClick;
};

}  // namespace tarnwick
