#include "game/characters/secondary/farmer.h"
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(RosePotsState, None, Wilt, Fresh, Die);

/// Wilting roses. Watered, they give one to pick; touched before that, they fall to pieces.
class RosePots : public ReactiveProp<RosePotsState, ObjectToClick> {
  using enum RosePotsState;

 public:
  RosePots() { looks = {{Wilt, 1}, {Fresh, 2}, {Die, 3}}; }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(listAction2));
  }

  void Check() override {
    Super::Check();
    for (const ActionPlayer& action : listAction2) ExpectCase(action.iDListStep);
  }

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

  /// What she does to pick a fresh one.
  std::vector<ActionPlayer> listAction2;
};

REGISTER(RosePots);

}  // namespace tarnwick
