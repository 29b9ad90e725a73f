/*
 * Takes one bone or one helping of food while Idle, shows it, and tells the dog where to stand.
 */
#include "game/props/base/dog_bowl.h"

#include "game/prelude.h"

namespace tarnwick {

REGISTER(DogBowl);

// Bowls that are only scenery.
struct DogBowl2 : Component {};
struct DogBowl3 : Component {};
REGISTER(DogBowl2);
REGISTER(DogBowl3);

void DogBowl::Declare(Fields& f) {
  Super::Declare(f);
  Needed(f, FIELD(objBone));
  Needed(f, FIELD(posDog));
}

void DogBowl::ShowTest() {
  if (!Is(Idle) || !IsOneOf(tagCur, EnumObject::Bone, EnumObject::DogFood)) return;
  Become(tagCur == EnumObject::Bone ? IdleHasBone : IdleHasFood);
  if (HasBone()) objBone->SetActive(true);
  // Posted for food too; a listener that cares which it was must ask HasBone.
  PostEvent(EventID::DogBowlHasBone, posDog);
}

}  // namespace tarnwick
