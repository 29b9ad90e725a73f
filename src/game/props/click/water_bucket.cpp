#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(WaterBucketState, None, IdleHasSoap, DropWithSoap);

/// A bucket of suds. Tipped over, it lets the soap slide out.
class WaterBucket : public ReactiveProp<WaterBucketState, ObjectToClick> {
  using enum WaterBucketState;

 public:
  WaterBucket() {
    looks = {{IdleHasSoap, "Upright"}, {DropWithSoap, "Tipped"}};
    taps = {{IdleHasSoap, DropWithSoap, {}, &objSoap}};
  }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(objSoap));
  }

  Ref<Object> objSoap;
};

REGISTER(WaterBucket);

}  // namespace tarnwick
