#include "game/prelude.h"
#include "game/props/click/start_search.h"

namespace tarnwick {

/// A games console, far more tempting than hiding a test.
class PlayStation : public ObjectToClick {
  void ClickAction() override {
    Super::ClickAction();
    PlaySoundFX(Clip::click);
    if (listAction.size() == 1) StartSearchIfEnding(listAction);
  }
};

REGISTER(PlayStation);

}  // namespace tarnwick
