/*
 * Moves a cabinet between locked, shut, open and chained, with the dog as an obstacle in two of
 * the shut states. Taps open it only from Close; in the dog states they provoke the dog instead,
 * until DogBowlHasBone clears it away. Drops of the test and the key are handled here, and the
 * rest go to the base with the drops table.
 */
#include "game/props/click/mini_closet.h"

#include "game/props/base/dog.h"

namespace tarnwick {

MiniCloset::MiniCloset() {
  looks = {{Close, "Shut"},           {CloseHasDog, "Shut"},      {CloseHasTest, "Shut"},
           {CloseHasTestDog, "Shut"}, {CloseHasTheChain, "Shut"}, {Lock, "Locked"}};
  drops = {{Close, EnumObject::TheChain, CloseHasTheChain},
           {CloseHasTest, EnumObject::TheChain, CloseHasTheChain}};
}

void MiniCloset::Declare(Fields& f) {
  Super::Declare(f);
  f.Optional(FIELD(objectInCloset));
  Needed(f, FIELD(posDogIdle));
  Needed(f, FIELD(objChain));
}

void MiniCloset::Start() {
  Super::Start();
  Listen(EventID::DogBowlHasBone, [this] {
    if (Is(CloseHasTestDog)) Become(CloseHasTest);
    if (Is(CloseHasDog)) Become(Close);
  });
}

void MiniCloset::ChangeAnim() {
  Super::ChangeAnim();
  // The contents show only while Open and not yet taken. States outside these three, such as
  // CloseHasTest, leave them as they were.
  if (objectInCloset && Is(Open, Close, Lock)) {
    objectInCloset->object().SetActive(Is(Open) && !objectInCloset->canPickup);
  }
  if (Is(CloseHasTheChain)) objChain->SetActive(true);
}

void MiniCloset::ClickAction() {
  if (Is(CloseHasDog, CloseHasTestDog)) {
    PlaySoundFX(Clip::click);
    ProvokeDog();
    Girl().PlayListAction(listAction);
  } else if (Is(Close)) {
    Become(Open);
    PlaySoundFX(Clip::doorOpen);
  }
}

void MiniCloset::ProvokeDog() {
  const Ref<Dog> dog = FindObjectOfType<Dog>();
  // With no dog, or one not at BiteCloset, the tap still plays its click and the girl's
  // listAction.
  if (!dog || dog->statusCur != DogState::BiteCloset) return;
  SoundSurprise();
  dog->Become(DogState::Angry);
  dog->SetPos();
  Manager().posOtherCharacter = &dog->object();
}

void MiniCloset::ShowTest() {
  if (Dropped(Open, EnumObject::Test)) {
    BecomeLater(CloseHasTest);
  } else if (Dropped(Lock, EnumObject::KeyMiniCloset)) {
    // The key gives two steps: Lock to Close at once, then Close to Open later.
    Become(Close);
    BecomeLater(Open);
  } else {
    Super::ShowTest();
  }
}

REGISTER(MiniCloset);

}  // namespace tarnwick
