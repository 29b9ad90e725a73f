#pragma once

#include "game/level/reaction.h"

namespace tarnwick {

/// A ladder: something to pick up or, once it leans on the bookshelf, the way to its top.
class Lader : public WithFixedDrop<PickObject> {
 public:
  /// Set by the bookshelf. Until then it takes no drop.
  bool canCollision = false;

 private:
  void Declare(Fields& f) override;
  bool AcceptsTest() const override { return canCollision; }
  void ShowTest() override;

  Ref<Object> objTest;
};

}  // namespace tarnwick
