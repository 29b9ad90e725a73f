#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(NewGarbageState, None, Idle, Drop);
NAMED_ENUM(WaterBucketState, None, IdleHasSoap, DropWithSoap);

/// Tipped over by a tap, it lets out what was inside.
template <class State>
class TipsOver : public ReactiveProp<State, ObjectToClick> {
 public:
  using Super = TipsOver;

 protected:
  TipsOver(State upright, State tipped, std::optional<Clip> sound) {
    this->looks = {{upright, "Upright"}, {tipped, "Tipped"}};
    this->taps = {{upright, tipped, sound, &objInside}};
  }

 private:
  void Declare(Fields& f) override {
    ReactiveProp<State, ObjectToClick>::Declare(f);
    f.Optional(FIELD(objInside));
  }

  Ref<Object> objInside;
};

/// A litter bin. Tipped over, it spills a bad apple.
class NewGarbage : public TipsOver<NewGarbageState> {
 public:
  NewGarbage() : TipsOver(NewGarbageState::Idle, NewGarbageState::Drop, Clip::drop) {}
};

/// A bucket of suds. Tipped over, it lets the soap slide out.
class WaterBucket : public TipsOver<WaterBucketState> {
 public:
  WaterBucket() : TipsOver(WaterBucketState::IdleHasSoap, WaterBucketState::DropWithSoap, {}) {}
};

REGISTER(NewGarbage);
REGISTER(WaterBucket);

}  // namespace tarnwick
