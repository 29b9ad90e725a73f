#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(HandsomePictureState, None, Idle, WasCut);

/// A film star's poster, which scissors make into a mask.
class HandsomePicture : public ReactiveProp<HandsomePictureState> {
  using enum HandsomePictureState;

  void Check() override {
    Super::Check();
    ExpectIcon(EnumObject::HandsomeMask);
  }

  void ShowTest() override {
    if (!Dropped(Idle, EnumObject::GreenScissors)) return;
    Become(WasCut);
    PlaySoundFX(Clip::cut);
    Manager().PopupPickup(EnumObject::HandsomeMask);
    DisActive();
  }
};

REGISTER(HandsomePicture);

}  // namespace tarnwick
