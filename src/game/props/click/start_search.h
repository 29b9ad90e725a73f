#pragma once

#include "game/level/game_manager.h"

// The ways in which a tap starts the search by itself, without waiting for the girl.

namespace tarnwick {

inline void StartSearch(IDListStep id) {
  Manager().ChooseCase(id);
  Manager().StartFindTest();
}

inline void StartSearchIfEnding(const std::vector<ActionPlayer>& actions) {
  if (!actions.empty() && actions[0].endStep) StartSearch(actions[0].iDListStep);
}

/// An entry without a case starts nothing, but still takes back the case chosen before.
inline void StartSearchIfCase(const ActionPlayer& action) {
  Manager().ChooseCase(action.iDListStep);
  if (action.iDListStep != IDListStep::None) Manager().StartFindTest();
}

}  // namespace tarnwick
