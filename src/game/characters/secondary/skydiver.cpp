/*
 * Chains two item drops into a jump: the Backpack and then the Test each move him on a state, and
 * entering the last standing state leads to Jump by itself.
 */
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(SkydiverState, None, Stand_Idle, Stand_Idle_WithBackpack, Stand_Idle_WithBackpackTest,
           Jump);

/// Given his pack, he takes to the sky with whatever is tucked into it.
class Skydiver : public Character<SkydiverState> {
  using enum SkydiverState;

 public:
  Skydiver() {
    // The second row starts from the state that the first one leads to, so the Test counts only
    // once he has the Backpack.
    drops = {{Stand_Idle, EnumObject::Backpack, Stand_Idle_WithBackpack},
             {Stand_Idle_WithBackpack, EnumObject::Test, Stand_Idle_WithBackpackTest}};
  }

  void EnterStandWithBackpackTest() { BecomeLater(Jump); }
  // The jump starts from the position of posFly, not from where he stood.
  void EnterJump() { object().SetPosition(posFly->Position()); }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    Needed(f, FIELD(posFly));
  }

  Ref<Object> posFly;
};

REGISTER(Skydiver, "Skydiver_IdleFMS", "Skydiver_WithBackpackFMS",
         {"Skydiver_WithBackpackTestFMS", &Skydiver::EnterStandWithBackpackTest},
         {"Skydiver_JumpFMS", &Skydiver::EnterJump});

}  // namespace tarnwick
