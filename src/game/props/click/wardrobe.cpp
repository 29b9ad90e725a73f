/*
 * Turns wood, chain or glue dropped on the wardrobe into a visible lock, and signals the safe, if
 * there is one, when the third goes on.
 */
#include "game/props/click/wardrobe.h"

#include "game/props/base/safe.h"

namespace tarnwick {

Wardrobe::Wardrobe() {
  looks = {{Close, "Shut"}, {CloseNotObject, "Shut"}};
  touches = {{CloseNotObject, EnumAction::FindSit, Open}};
  taps = {{Close, Open, Clip::click, &objGlue}};
}

void Wardrobe::Declare(Fields& f) {
  Super::Declare(f);
  Needed(f, FIELD(objGlue));
  Needed(f, FIELD(sprWood));
  Needed(f, FIELD(sprGlue));
  Needed(f, FIELD(sprChain));
  f.Optional(FIELD(objSafe));
  f.Optional(FIELD(layerChil));
}

void Wardrobe::ShowTest() {
  if (!Is(Open, CloseNotObject)) return;
  if (tagCur == EnumObject::Wood) PutOn(*sprWood);
  if (tagCur == EnumObject::Chain) PutOn(*sprChain);
  if (tagCur == EnumObject::Glue) PutOn(*sprGlue);
}

void Wardrobe::PutOn(Object& lock) {
  constexpr int kLocks = 3;
  Become(CloseNotObject);
  lock.SetActive(true);
  // It fires at exactly 3, so a fourth lock would not signal again. A scene that starts
  // `layerChil` at 1 needs two more.
  if (++layerChil == kLocks && objSafe) objSafe->ChangeStatus();
}

REGISTER(Wardrobe);

}  // namespace tarnwick
