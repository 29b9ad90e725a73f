#include "game/characters/secondary/farmer.h"
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(RosePotsState, None, Wilt, Fresh, Die);

/// Wilting roses. Watered, they give one to pick (with `listAction2`); touched before that, they
/// fall to pieces.
class RosePots : public ReactiveProp<RosePotsState, ObjectToClickTwoWays> {
  using enum RosePotsState;

 public:
  RosePots() { looks = {{Wilt, 1}, {Fresh, 2}, {Die, 3}}; }

 private:
  void ClickAction() override {
    if (Is(Fresh)) {
      listAction = listAction2;
      Super::ClickAction();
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
