/*
 * Swaps two chain objects as the boy goes from pulling to kneeling: a tap only sets off the girl's
 * actions, and it is entering StandHurt that later drops the chain and sends the dog to its bowl.
 */
#include "game/characters/secondary/young_boy.h"

#include "game/props/base/dog.h"

namespace tarnwick {

void YoungBoy::Declare(Fields& f) {
  Super::Declare(f);
  Needed(f, FIELD(objChain));
  Needed(f, FIELD(objTheChain));
}

void YoungBoy::ClickAction() {
  canPickup = true;
  Girl().PlayListAction(listAction);
}

void YoungBoy::EnterStandHurt() {
  Later([this] {
    Become(KneelHurt);
    HoldChain(false);
    // Without a dog in the scene he still kneels and lets go.
    if (const auto dog = FindObjectOfType<Dog>()) dog->Become(DogState::RunToBowl);
  });
}

// The two objects get opposite values, so the chain is shown in one form at a time.
void YoungBoy::HoldChain(bool held) {
  objChain->SetActive(held);
  objTheChain->SetActive(!held);
}

REGISTER(YoungBoy, {"YoungBoyPullingDogFMS", &YoungBoy::EnterPulling},
         {"YoungBoyStandHurtFMS", &YoungBoy::EnterStandHurt}, "YoungBoyKneelFMS");

}  // namespace tarnwick
