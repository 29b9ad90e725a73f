#include "game/prelude.h"
#include "game/props/click/start_search.h"

namespace tarnwick {

/// A comic. The girl picks it up and forgets about the test.
class Magazine : public ObjectToClick {
  void ClickAction() override {
    Super::ClickAction();
    Ref(object().Get<Drawing>())->enabled = false;
    PlaySoundFX(Clip::click);
    StartSearchIfEnding(listAction);
  }
};

REGISTER(Magazine);

}  // namespace tarnwick
