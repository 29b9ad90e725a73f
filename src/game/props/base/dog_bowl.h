#pragma once

#include "game/level/reaction.h"

namespace tarnwick {

NAMED_ENUM(DogBowlState, None, Idle, IdleHasBone, IdleHasFood);

/// The dog's bowl. Biscuits or a bone call him off the closet, but only a bone keeps him from it.
class DogBowl : public ReactiveProp<DogBowlState> {
  using enum DogBowlState;

 public:
  DogBowl() { looks = {{Idle, "Empty"}, {IdleHasBone, "Empty"}, {IdleHasFood, "Food"}}; }

  bool HasBone() const { return Is(IdleHasBone); }

  Ref<Object> objBone;
  /// Where the dog stands to eat.
  Ref<Object> posDog;

 private:
  void Declare(Fields& f) override;
  void ShowTest() override;
};

}  // namespace tarnwick
