#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(FoldingHammockState, None, HasDog, Holding, Hangs, HasTest, HasTestBoy);

/// Hung up, it takes the test. Its one tap turns the dog out of it, or picks it up if it is folded.
class FoldingHammock : public ReactiveProp<FoldingHammockState> {
  using enum FoldingHammockState;

 public:
  FoldingHammock() {
    looks = {{HasDog, "Hangs"}, {Holding, "Folded"}, {HasTestBoy, "HasTest"}};
    drops = {{Hangs, EnumObject::Test, HasTest}};
  }

 private:
  void Check() override {
    Super::Check();
    if (Is(HasDog, Holding)) ExpectIcon(enumObject);
  }

  void Start() override {
    Super::Start();
    Listen(EventID::DogBowlHasFood, [this] {
      if (Is(HasDog)) Become(Holding);
    });
  }

  void ClickAction() override {
    canPickup = true;
    if (Is(HasDog)) {
      Girl().PlayListAction(listAction);
      PostEvent(EventID::DogRunAngry, EventID::DogRunAngry);
    } else if (Is(Holding)) {
      Manager().PopupPickup(enumObject);
      DisActive();
    }
  }
};

REGISTER(FoldingHammock);

}  // namespace tarnwick
