/*
 * The key moves a shut, filled box to the matching open state, and a click then hands over the
 * item and leaves the box Open. What is inside is recorded only in the state, which also decides
 * whether objInBox is shown.
 */
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(MetalBoxState, None, Close, Open, CloseHasRespirator, OpenHasRespirator,
           CloseHasCockRoach, OpenHasCockRoach);

/// A strongbox. The key opens it, and a tap takes what is inside.
class MetalBox : public ReactiveProp<MetalBoxState> {
  using enum MetalBoxState;

 public:
  MetalBox() {
    looks = {{Close, "Shut"},
             {CloseHasRespirator, "Shut"},
             {CloseHasCockRoach, "Shut"},
             {OpenHasRespirator, "Open"},
             {OpenHasCockRoach, "Open"}};
    // Close has no row here, so these rules give the key nothing to do on an empty box.
    drops = {{CloseHasRespirator, EnumObject::KeyMiniCloset, OpenHasRespirator},
             {CloseHasCockRoach, EnumObject::KeyMiniCloset, OpenHasCockRoach}};
  }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    Needed(f, FIELD(objInBox));
  }

  void Check() override {
    Super::Check();
    ExpectIcon(EnumObject::Respiratior);
    ExpectIcon(EnumObject::Cockroach);
  }

  bool OffersItem() const { return Is(OpenHasRespirator, OpenHasCockRoach); }

  void ChangeAnim() override {
    Super::ChangeAnim();
    SetShown(objInBox, OffersItem());
  }

  void ClickAction() override {
    if (!OffersItem()) return;
    // Must be read before Become(Open): after it, Is(OpenHasRespirator) is false and either box
    // would give the cockroach.
    const EnumObject item = Is(OpenHasRespirator) ? EnumObject::Respiratior : EnumObject::Cockroach;
    canPickup = true;
    Become(Open);
    Manager().PopupPickup(item);
  }

  Ref<Object> objInBox;
};

REGISTER(MetalBox);

}  // namespace tarnwick
