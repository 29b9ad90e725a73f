#pragma once

#include "game/prelude.h"

namespace tarnwick {

class Safe;

NAMED_ENUM(WardrobeState, None, Open, Close, CloseNotObject);

/// Boarded up, chained and glued, it makes a decoy that the searcher wears herself out on.
class Wardrobe : public ReactiveProp<WardrobeState, ObjectToClick> {
  using enum WardrobeState;

 public:
  Wardrobe();

  /// The three locks. The searcher hides each as she removes it.
  Ref<Object> sprWood, sprGlue, sprChain;

 private:
  void Declare(Fields& f) override;
  void ShowTest() override;
  void PutOn(Object& lock);

  /// The pot of glue inside.
  Ref<Object> objGlue;
  Ref<Safe> objSafe;
  /// How many locks have been put on.
  int layerChil = 0;
};

}  // namespace tarnwick
