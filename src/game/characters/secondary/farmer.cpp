/*
 * Leads the farmer either to a drink or into a chase. An orange given while he is Working brings
 * Drink_Orange, whose hook shows the hat object, and the three hooks defined here hide it again. A
 * surprise runs through Surprise to Run_Angry, where the chase starts.
 */
#include "game/characters/secondary/farmer.h"

namespace tarnwick {

Farmer::Farmer() { drops = {{Working, EnumObject::Orange, Drink_Orange}}; }

void Farmer::Declare(Fields& f) {
  Super::Declare(f);
  f.Required(FIELD(objFarmerHat));
}

void Farmer::ShowTest() {
  if (!Dropped(Drink_Orange, EnumObject::Test)) return Super::ShowTest();
  Later([this] {
    if (!flagSurprise) return Become(WearAHat);
    statusCur = Surprise;
  });
}

void Farmer::ChangeAnimSurprise() {
  // These three states can be broken off at once. In any other state the call changes nothing but
  // the flag.
  if (Is(Working, Drink_Orange, Idle)) return Become(Surprise);
  flagSurprise = true;
}

void Farmer::EnterSurprise() {
  objFarmerHat->SetActive(false);
  PlaySound(Clip::slip);
  BecomeLater(Run_Angry);
}

void Farmer::EnterRun_Angry() {
  PlaySoundFX(Clip::suspense2);
  objFarmerHat->SetActive(false);
  PlaySound(Clip::maleAngry);
  Chase(Turn::First);
}

void Farmer::EnterWearAHat() {
  objFarmerHat->SetActive(false);
  BecomeLater(Idle);
}

REGISTER(Farmer, "FarmerWorkingFMS", {"FarmerSurpriseFMS", &Farmer::EnterSurprise},
         {"FarmerRunAngryFMS", &Farmer::EnterRun_Angry},
         {"FarmerDrinkFMS", &Farmer::EnterDrink_Orange},
         {"FarmerWearAHatFMS", &Farmer::EnterWearAHat}, "FarmerIdleFMS");

}  // namespace tarnwick
