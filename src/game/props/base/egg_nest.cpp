#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(EggNestState, None, Idle, HasEggShell, HasEgg);

/// A nest. A tap takes its egg, and an empty shell can be put back.
class EggNest : public ReactiveProp<EggNestState> {
  using enum EggNestState;

 public:
  EggNest() { forgets = Forgets::WhenTheItemLeaves; }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    Needed(f, FIELD(objEgg));
    Needed(f, FIELD(objEggShell));
  }

  void Check() override {
    Super::Check();
    ExpectIcon(EnumObject::Egg);
  }

  void ClickAction() override {
    canPickup = true;
    if (!Is(HasEgg)) return;
    Become(Idle);
    objEgg->SetActive(false);
    Manager().PopupPickup(EnumObject::Egg);
  }

  void ShowTest() override {
    if (Dropped(Idle, EnumObject::EggShell)) objEggShell->SetActive(true);
  }

  Ref<Object> objEgg, objEggShell;
};

REGISTER(EggNest);

}  // namespace tarnwick
