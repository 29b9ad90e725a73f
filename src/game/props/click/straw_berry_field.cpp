/*
 * Lets the field be used in one of two ways while it is Idle. A tap plays the girl's listAction
 * and surprises the farmer; magic beans bring up objMagicBeanTree and end the tapping. The tap
 * leaves the state at Idle, so canPickup alone records it.
 */
#include "game/characters/secondary/farmer.h"
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(StrawBerryFieldState, None, Idle, Harvest, HasMagicBeans);

/// The farmer's strawberries, which he hates to see picked. Magic beans sprout in it.
class StrawBerryField : public ReactiveProp<StrawBerryFieldState, ObjectToClick> {
  using enum StrawBerryFieldState;

 public:
  StrawBerryField() { forgets = Forgets::WhenTheItemLeaves; }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(objMagicBeanTree));
  }

  void ClickAction() override {
    if (!Is(Idle)) return;
    canPickup = true;
    Girl().PlayListAction(listAction);
    // Without a farmer the girl still plays her list, and posOtherCharacter keeps its earlier
    // value.
    if (const Ref<Farmer> farmer = FindObjectOfType<Farmer>()) {
      Manager().posOtherCharacter = &farmer->object();
      farmer->ChangeAnimSurprise();
    }
  }

  void ShowTest() override {
    if (!Dropped(Idle, EnumObject::MagicBeans)) return;
    Become(HasMagicBeans);
    SetShown(objMagicBeanTree, true);
  }

  Ref<Object> objMagicBeanTree;
};

REGISTER(StrawBerryField);

}  // namespace tarnwick
