#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/commands.h"
#include "tools/levels.h"

namespace tarnwick {

/// Something the girl takes must leave the picture of where she took it from: after a move that
/// puts an item into the bar, what the move touched has to look different. A renderer costs more
/// than playing a route, so a route is watched without one first, and played again to take
/// pictures only if it picks something up.
class PickupWatch {
 public:
  PickupWatch(const Route& route, Report& report);

  void BeforeMove();
  /// Once the move's consequences have come to rest.
  void AfterMove();
  /// Plays the route again up to its last pickup, comparing pictures around each.
  void Judge(const Engine::Options& options, int level);

 private:
  const Route& route_;
  Report& report_;
  size_t move_ = 0;
  std::map<EnumObject, int> bar_;
  /// The moves that put something into the bar, by their index, and what.
  std::map<size_t, EnumObject> pickups_;
};

}  // namespace tarnwick
