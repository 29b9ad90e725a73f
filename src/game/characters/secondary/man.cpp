#include "game/prelude.h"
#include "game/props/click/water_hose.h"

namespace tarnwick {

NAMED_ENUM(ManState, None, Play_Marbles, Play_Marbles_See_Toy, Play_Toy, Sit_Idle, Wet_Angry,
           Wet_Run_Angry);

/// He swaps his marbles for a toy robot, and does not care for being hosed.
class Man : public Character<ManState> {
  using enum ManState;

 public:
 private:
  /// Just over the second for which giving him the toy blocks input.
  static constexpr float kSwapSeconds = 1.05f;

  void OnTriggerStay(Object& other) override {
    Super::OnTriggerStay(other);
    const WaterHose* hose = other.Get<WaterHose>();
    if (hose && hose->IsLeaking()) Become(Wet_Angry);
  }

  void ShowTest() override {
    if (tagCur != EnumObject::Robot) return;
    Become(Play_Marbles_See_Toy);
    After(kSwapSeconds, [this] {
      Become(Play_Toy);
      Manager().PopupPickup(EnumObject::Marbles);
    });
  }
};

REGISTER(Man);

}  // namespace tarnwick
