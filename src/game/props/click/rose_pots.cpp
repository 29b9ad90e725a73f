#include "game/characters/secondary/farmer.h"
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(RosePotsState, None, Wilt, Fresh, Die, Picked);

/// Wilting roses. Watered, they give one to pick (with `listAction2`), and show its stem cut short;
/// touched before that, they fall to pieces.
class RosePots : public ReactiveProp<RosePotsState, ObjectToClickTwoWays> {
  using enum RosePotsState;

 public:
  RosePots() { looks = {{Wilt, "Wilted"}, {Die, "Dead"}}; }

 private:
  void ClickAction() override {
    if (Is(Fresh)) {
      listAction = listAction2;
      Super::ClickAction();
      Become(Picked);
      Manager().PopupPickup(EnumObject::ARose);
    } else if (Is(Wilt)) {
      canPickup = true;
      Become(Die);
      Girl().PlayListAction(listAction);
      if (const Ref<Farmer> farmer = FindObjectOfType<Farmer>()) {
        Manager().posOtherCharacter = &farmer->object();
        farmer->Become(FarmerState::Surprise);
      }
    }
  }

  void ShowTest() override {
    if (Dropped(Wilt, EnumObject::WateringCan)) BecomeLater(Fresh);
  }
};

REGISTER(RosePots);

}  // namespace tarnwick
