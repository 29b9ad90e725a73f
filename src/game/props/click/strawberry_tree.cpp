#include "game/characters/secondary/farmer.h"
#include "game/prelude.h"

namespace tarnwick {

/// The farmer's pride. Picking from it startles him.
class StrawberryTree : public ObjectToClick {
  void ClickAction() override {
    Super::ClickAction();
    const auto farmer = FindObjectOfType<Farmer>();
    if (!farmer) return;
    Manager().posOtherCharacter = &farmer->object();
    farmer->Become(Farmer::StatusObject::Surprise);
  }
};

REGISTER(StrawberryTree);

}  // namespace tarnwick
