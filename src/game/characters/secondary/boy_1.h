#pragma once

#include "game/characters/secondary/boy.h"

namespace tarnwick {

/// The milder of the two friends: he gives chase, but the girl is not afraid of him.
class Boy_1 : public Boy {
 public:
  void EnterAngry() { BecomeLater(Run_Wet_Angry); }
  void EnterRunWetAngry();

 private:
  void Start() override;
  Ref<Boy> Friend() const override;
};

}  // namespace tarnwick
