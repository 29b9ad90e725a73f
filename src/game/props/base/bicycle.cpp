/*
 * Turns two parts and the test into an exit: the drops table builds the bicycle up to FullOption,
 * and ShowTest handles the one drop that also has to post an event and remove the prop.
 */
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(BicycleState, None, NotFull, HasSaddle, HasHandleBar, FullOption);

/// Given its saddle and handlebar, Grandpa rides off on it with the test.
class Bicycle : public ReactiveProp<BicycleState> {
  using enum BicycleState;

 public:
  Bicycle() {
    looks = {{NotFull, "Bare"},
             {HasSaddle, "Saddle"},
             {HasHandleBar, "Handlebar"},
             {FullOption, "Complete"}};
    // Either part may come first: saddle then handlebar runs NotFull, HasSaddle, FullOption.
    drops = {{NotFull, EnumObject::Saddle, HasSaddle},
             {NotFull, EnumObject::BicycleHadleBar, HasHandleBar},
             {HasSaddle, EnumObject::BicycleHadleBar, FullOption},
             {HasHandleBar, EnumObject::Saddle, FullOption}};
  }

 private:
  void ShowTest() override {
    if (!Dropped(FullOption, EnumObject::Test)) return Super::ShowTest();
    PostEvent(EventID::GrandPaGoByBicycle, Ref<Object>(&Girl().object()));
    DisActive();
  }
};

REGISTER(Bicycle);

}  // namespace tarnwick
