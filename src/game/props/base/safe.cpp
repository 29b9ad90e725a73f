/*
 * The safe opens and shows the test both when it is dropped in, for half a second, and when the
 * searcher touches it with FindSit.
 */
#include "game/props/base/safe.h"

#include "game/prelude.h"

namespace tarnwick {

REGISTER(Safe);

void Safe::Declare(Fields& f) {
  Super::Declare(f);
  Needed(f, FIELD(objTest));
}

void Safe::ShowTest() {
  if (!Is(Close, CloseWhenWadrobeFullLock) || tagCur != EnumObject::Test) return;
  OpenOnTest();
  After(0.5f, [this] {
    objTest->SetActive(false);
    Become(Close);
  });
}

void Safe::OnSearcherTouch(EnumAction action) {
  if (!FirstTouch(action == EnumAction::FindSit)) return;
  OpenOnTest();
  // Only the test is hidden: after a search the state stays Open.
  Later([this] { objTest->SetActive(false); });
}

void Safe::OpenOnTest() {
  Become(Open);
  objTest->SetActive(true);
}

}  // namespace tarnwick
