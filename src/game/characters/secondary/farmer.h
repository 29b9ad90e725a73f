#pragma once

#include "game/characters/secondary/chaser.h"

namespace tarnwick {

NAMED_ENUM(FarmerState, None, Working, Surprise, Run_Angry, Drink_Orange, WearAHat, Idle);

/// He takes his hat off for a cool drink, and chases whoever picks his crop.
class Farmer : public Chaser<FarmerState> {
  using enum FarmerState;

 public:
  Farmer();
  /// Startles him, unless he is startled already or busy with his hat.
  void ChangeAnimSurprise();

  void EnterSurprise();
  void EnterRun_Angry();
  void EnterDrink_Orange() { objFarmerHat->SetActive(true); }
  void EnterWearAHat();

 private:
  void Declare(Fields& f) override;
  void ShowTest() override;

  /// The hat while it is off his head.
  Ref<Object> objFarmerHat;
  bool flagSurprise = false;
};

}  // namespace tarnwick
