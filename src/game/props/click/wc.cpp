#include "game/prelude.h"

namespace tarnwick {

/// A toilet. Half a second after the test goes in, it is flushed.
class WC : public ObjectToHide {
  void ShowTest() override {
    After(0.5f, [this] {
      PlaySoundFX(Clip::toilet);
      anim->AskFor("Flushed");
    });
  }
};

REGISTER(WC);

}  // namespace tarnwick
