#pragma once

#include "game/characters/secondary/chaser.h"

namespace tarnwick {

/// The last three are `Boy_2`'s alone.
NAMED_ENUM(BoyState, None, Sit_Idle, Sit_Wet_Angry, Run_Wet_Angry, Sit_ReadMagazine, Sit_Scare,
           Run_Scare, Hold_Kite, Hold_Kite_Angry, Sit_PlayPoker, Stand_WatchTV, Stand_PinchEars);

/// Either of two friends, who chase the girl when soaked and run from her mother when caught.
class Boy : public Chaser<BoyState, WithState<BoyState, BaseCharacter>> {
 public:
  using Super = Boy;
  using enum BoyState;

  void EnterSitScare() { BecomeLater(Run_Scare); }
  void EnterRunScare();

 protected:
  /// Null if he is alone in the level.
  virtual Ref<Boy> Friend() const = 0;

  void ClickAction() override;
  void OnTriggerEnter(Object& other) override;
  void RunWetAngry();
};

}  // namespace tarnwick
