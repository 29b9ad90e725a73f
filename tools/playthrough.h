#pragma once

#include <optional>

#include "game/core/session.h"
#include "tools/levels.h"
#include "tools/pilot.h"

namespace tarnwick {

/// A new player's run of one level, move by move. What a player could not do throws `PilotError`.
class Playthrough {
 public:
  /// Just launched.
  explicit Playthrough(const Engine::Options& options) : session_(options) {}
  /// From launch to the level, at rest.
  Playthrough(const Engine::Options& options, int level);

  /// Back to the opening, from which the same moves always lead to the same things.
  void Retry();
  /// Does not wait for what follows.
  void Make(const Move& move);
  /// Closes item popups and lets time pass until the player would move again: the level is at rest
  /// or over, or the blocker is down during the search. Throws if input stays blocked for good.
  void Settle();
  /// Makes the move and settles.
  void Take(const Move& move);
  /// Takes the moves and waits for the popup.
  void Follow(const Route& route);

  /// Nothing in the level is waiting or moving.
  static bool IsAtRest();
  static std::optional<Ending> Result();
  /// What can be tapped or dropped on, by the names that moves use.
  static std::vector<std::pair<std::string, Object*>> Targets();

  Pilot& pilot() { return pilot_; }
  Platform& platform() { return session_.platform; }

  /// Called by `Follow` just before each move.
  std::function<void(const Move&)> onMove;
  /// And just after, before anything has had time to follow from it.
  std::function<void()> afterMove;
  /// And once it has settled.
  std::function<void()> afterSettle;
  /// If set, the points of the window that a drag passes on the way to its target.
  std::function<std::vector<Vec2>(const Move&)> detour;

 private:
  void Drop(const Move& move);
  void Page();

  Session session_;
  Pilot pilot_{session_.engine};
};

}  // namespace tarnwick
