#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(NewGarbageState, None, Idle, Drop);

/// A litter bin. Tipped over, it spills a bad apple.
class NewGarbage : public ReactiveProp<NewGarbageState, ObjectToClick> {
  using enum NewGarbageState;

 public:
  NewGarbage() {
    looks = {{Idle, "Upright"}, {Drop, "Tipped"}};
    taps = {{Idle, Drop, Clip::drop, &objBugApple}};
  }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(objBugApple));
  }

  Ref<Object> objBugApple;
};

REGISTER(NewGarbage);

}  // namespace tarnwick
