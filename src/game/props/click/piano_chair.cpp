#include "game/prelude.h"

namespace tarnwick {

/// A piano stool. The search starts the moment the test is on it.
class PianoChair : public ObjectToHide {
  bool AcceptsTest() const override { return true; }
  void ShowTest() override { Manager().StartFindTest(); }
};

REGISTER(PianoChair);

}  // namespace tarnwick
