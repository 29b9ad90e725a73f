/*
 * Carries the girl's scenes almost wholly in two tables, one for what she is given and one for
 * what is done to her afterwards. The tool and attack hooks hand over to the shared base class.
 * ShowTest adds one thing to the tables: the microphone or the coat also announces that the band
 * is full.
 */
#include "game/characters/secondary/armoured_child.h"

namespace tarnwick {

NAMED_ENUM(PelvraState, None, Sit_Idle, UseScissors, UseColorTool, WearArmor, Attack, Singing,
           SingbyTest, SingbyMic, Carry_Dornik, Carry_Dornik_Shine, Carry_Dornik_Shine_Fallout,
           Carry_Dornik_WithCoat, Carry_Dornik_WithCoat_Test, Carry_Dornik_WithCoat_Test_TurnRight,
           Sit_EatSnack);

/// The girl of the armoured pair. She also sings in the band, and carries Dornik on her shoulders.
class Pelvra : public ArmouredChild<PelvraState> {
  using enum PelvraState;

 public:
  Pelvra() {
    // Order matters when she carries Dornik. The coat and then the test gives
    // Carry_Dornik_WithCoat_Test, but the test first gives Carry_Dornik_Shine, for which the coat
    // has no row.
    drops = {{Singing, EnumObject::TheMic, SingbyMic},
             {Singing, EnumObject::Test, SingbyTest},
             {Carry_Dornik, EnumObject::Coat, Carry_Dornik_WithCoat},
             {Carry_Dornik, EnumObject::Test, Carry_Dornik_Shine},
             {Carry_Dornik_WithCoat, EnumObject::Test, Carry_Dornik_WithCoat_Test}};
    // Singing is restored when the test is taken back, but Carry_Dornik_Shine goes on to its
    // fallout and not back to Carry_Dornik.
    touches = {
        {SingbyTest, EnumAction::FindStand, Singing},
        {Carry_Dornik_Shine, EnumAction::FindStand, Carry_Dornik_Shine_Fallout},
        {Carry_Dornik_WithCoat_Test, EnumAction::TurnFace, Carry_Dornik_WithCoat_Test_TurnRight}};
  }

  void EnterAttack() { Charge(); }

 private:
  void ShowTest() override {
    // This is asked before the base class acts, because the gift changes her state. With TheMic
    // she goes from Singing to SingbyMic, and the same question afterwards would find the wrong
    // state.
    const bool readyToPerform =
        Dropped(Singing, EnumObject::TheMic) || Dropped(Carry_Dornik, EnumObject::Coat);
    Super::ShowTest();
    if (readyToPerform) PostEvent(EventID::FullMusicBand);
  }
};

REGISTER(Pelvra, "PelvraSitIdleFMS", {"PelvraWithScissorsFMS", &Pelvra::EnterUseTool},
         {"PelvraWithColorToolFMS", &Pelvra::EnterUseTool}, "PelvraWearArmorFMS",
         {"PelvraAttackFMS", &Pelvra::EnterAttack}, "PelvraSingingFMS", "PelvraSingWithTestFMS",
         "PelvraWithMicFMS", "PelvraCarryDornikFMS", "PelvraCarryDornik_ShineFMS",
         "PelvraCarryDornik_ShineFalloutFMS", "PelvraCarryDornik_WithCoatFMS",
         "PelvraCarryDornik_WithCoat_TestFMS", "PelvraCarryDornik_WithCoat_Test_TurnRightFMS",
         "Pelvra_SitEatSnackFMS");

}  // namespace tarnwick
