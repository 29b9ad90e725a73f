#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(ArtChairState, None, Idle, HasArtHat, HasTest);

/// A stool and an easel. In the artist's hat, the girl crayons the test into a painting.
class ArtChair : public ReactiveProp<ArtChairState> {
  using enum ArtChairState;

 public:
  ArtChair() { drops = {{Idle, EnumObject::ArtistHat, HasArtHat}}; }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(objTest));
  }

  void ShowTest() override {
    if (!Dropped(HasArtHat, EnumObject::Crayon)) return Super::ShowTest();
    Become(HasTest);
    Manager().HideTest();
    SetShown(objTest, true);
  }

  Ref<Object> objTest;
};

REGISTER(ArtChair);

}  // namespace tarnwick
