#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(WaterBucketState, None, IdleHasSoap, DropWithSoap);

/// A bucket of suds. Tipped over, it lets the soap slide out.
class WaterBucket : public ReactiveProp<WaterBucketState, ObjectToClick> {
  using enum WaterBucketState;

 public:
  WaterBucket() { looks = {{IdleHasSoap, "Upright"}, {DropWithSoap, "Tipped"}}; }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(objSoap));
  }

  void ClickAction() override {
    if (!Is(IdleHasSoap)) return;
    canPickup = true;
    Become(DropWithSoap);
    SetShown(objSoap, true);
  }

  Ref<Object> objSoap;
};

REGISTER(WaterBucket);

}  // namespace tarnwick
