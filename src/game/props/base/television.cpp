#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(TelevisionState, None, NoCorp, HasPowerCorp, HasSexyCD);

/// Plugged in and given the cartoon, it draws the card players from their table.
class Television : public ReactiveProp<TelevisionState> {
  using enum TelevisionState;

 public:
  Television() {
    looks = {{NoCorp, "Unplugged"}, {HasPowerCorp, "On"}, {HasSexyCD, "Cartoon"}};
    drops = {{NoCorp, EnumObject::PowerCorp, HasPowerCorp}};
  }

 private:
  void ShowTest() override {
    if (Is(NoCorp) || tagCur != EnumObject::SexyCD) return Super::ShowTest();
    Become(HasSexyCD);
    PostEvent(EventID::TVHasSexyCD);
  }
};

REGISTER(Television);

}  // namespace tarnwick
