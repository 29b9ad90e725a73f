#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(CardBoardState, None, OneBox, FourBox, Drop, OneBox_Open, OneBox_Close, HasSnake,
           HasRacket, CloseHasSnake, CloseHasRacket, HasTest);

/// A cardboard box: the foot of a stack, a bed for two cats, or a home for the test and a snake.
class CardBoard : public ReactiveProp<CardBoardState> {
  using enum CardBoardState;

 public:
  CardBoard() {
    looks = {{OneBox, "One"},       {Drop, "One"},          {FourBox, "Stack"},
             {OneBox_Open, "Open"}, {OneBox_Close, "Shut"}, {CloseHasSnake, "Shut"}};
    drops = {{OneBox, EnumObject::ThreeCardBoard, FourBox},
             {HasTest, EnumObject::Snake, CloseHasSnake}};
    taps = {{OneBox_Close, OneBox_Open, Clip::click, &objInBox}};
  }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(objTwoCats));
    f.Optional(FIELD(objInBox));
    f.Optional(FIELD(objSnake));
  }

  void ShowTest() override {
    if (Dropped(OneBox_Open, EnumObject::TwoCats)) {
      PostEvent(EventID::BoxHasCat);
      SetShown(objTwoCats, true);
    } else if (Dropped(OneBox_Open, EnumObject::Test)) {
      // Where there is a snake to follow the test, the box stays open for it.
      Become(objSnake ? HasTest : OneBox_Close);
    } else {
      Super::ShowTest();
    }
  }

  void OnSearcherTouch(EnumAction action) override {
    if (action != EnumAction::FindSit || !Is(CloseHasSnake, OneBox_Close)) return;
    if (Is(CloseHasSnake)) SetShown(objSnake, true);
    Become(OneBox_Open);
  }

  Ref<Object> objTwoCats, objInBox, objSnake;
};

REGISTER(CardBoard);

}  // namespace tarnwick
