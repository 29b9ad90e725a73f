/*
 * Adds a cola episode to the shared armour sequence: offering Fanta wins the cola peacefully,
 * while clicking him as he drinks it provokes a chase. Super is ArmouredChild here, so drops that
 * this class does not handle fall through to the armour logic.
 */
#include "game/characters/secondary/armoured_child.h"
#include "game/characters/secondary/chaser.h"

namespace tarnwick {

NAMED_ENUM(DornikState, None, Sit_Idle, UseScissors, UseColorTool, WearArmor, Attack, Drink_Cola,
           Drink_ColaSurprise, Drink_Fanta, Run_Angry);

/// The boy of the armoured pair. He will swap his cola, but not have it taken.
class Dornik : public ArmouredChild<DornikState, Chaser<DornikState>> {
  using enum DornikState;

 public:
  void EnterAttack() {
    Charge().Then([this] { Run(DelaySoundFail()); });
  }

  void EnterDrinkColaSurprise() {
    PlaySound(Clip::wiz);
    ScareGirlThen(Run_Angry);
    // Sounds a second later, together with the start of Run_Angry.
    Later(SoundSurprise);
  }

  void EnterRun_Angry() {
    PlaySound(Clip::young_male_angry);
    // Ten units in four seconds make 2.5 a second, against about 1.33 for Chaser's defaults of 8
    // and 6.
    Chase(Turn::First, 10, 4);
  }

 private:
  void ChangeAnim() override {
    Super::ChangeAnim();
    if (Is(Attack)) SetPos();
  }

  void ShowTest() override {
    if (!Dropped(Drink_Cola, EnumObject::Fanta)) return Super::ShowTest();
    Manager().PopupPickup(EnumObject::CoLa);
    Become(Drink_Fanta);
  }

  void ClickAction() override {
    // Once he has swapped to Fanta or been provoked, further clicks do nothing.
    if (!Is(Drink_Cola)) return;
    canPickup = true;
    Become(Drink_ColaSurprise);
    Girl().PlayListAction(listAction);
  }
};

REGISTER(Dornik, "DornikSitIdleFMS", {"DornikWithScissorsFMS", &Dornik::EnterUseTool},
         {"DornikWithColorToolFMS", &Dornik::EnterUseTool}, "DornikWearArmorFMS",
         {"DornikAttackFMS", &Dornik::EnterAttack}, "Dornik_DrinkColaFMS", "Dornik_DrinkFantaFMS",
         {"Dornik_DrinkColaSurpriseFMS", &Dornik::EnterDrinkColaSurprise},
         {"Dornik_RunAngryFMS", &Dornik::EnterRun_Angry});

}  // namespace tarnwick
