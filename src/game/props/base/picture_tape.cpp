#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(PictureTapeState, None, Idle, HasPicture);

/// A notice board with room for a second poster, which the girl's friend comes to look at.
class PictureTape : public ReactiveProp<PictureTapeState> {
  using enum PictureTapeState;

 public:
  PictureTape() { forgets = Forgets::WhenTheItemLeaves; }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    Needed(f, FIELD(objPicture2));
  }

  void ShowTest() override {
    if (!Dropped(Idle, EnumObject::PosterPicture)) return;
    objPicture2->SetActive(true);
    Become(HasPicture);
    Later([] { PostEvent(EventID::Friend_0MoveSeePicture2); });
  }

  Ref<Object> objPicture2;
};

REGISTER(PictureTape);

}  // namespace tarnwick
