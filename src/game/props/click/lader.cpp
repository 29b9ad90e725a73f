/*
 * Answers an accepted drop by showing objTest through Later, not during the drop itself.
 */
#include "game/props/click/lader.h"

#include "engine/content/registry.h"

namespace tarnwick {

REGISTER(Lader);

void Lader::Declare(Fields& f) {
  Super::Declare(f);
  f.Optional(FIELD(objTest));
}

void Lader::ShowTest() {
  Later([this] { SetShown(objTest, true); });
}

}  // namespace tarnwick
