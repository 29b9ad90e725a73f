/*
 * Tracks two books and one button. ShowTest records each book as it arrives, and ChangeStatus, run
 * by the UseRedButton event, picks the side that opens from the books then in place. The HasTest
 * event marks the open left side as holding the test, after which another press shuts it.
 * EventFail selects the failure case and starts the search.
 */
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(BookCaseState, None, Idle, OpenLeft, OpenRight, IdleHasYellowBook, IdleHasGreenBook,
           IdleHasFullBook, HasTest, CloseHasTest);

/// With both books in place the red button opens its secret side; without them, the alarmed one.
class BookCase : public ReactiveProp<BookCaseState> {
  using enum BookCaseState;

 public:
  BookCase() {
    looks = {{Idle, "Shut"},
             {IdleHasYellowBook, "Shut"},
             {IdleHasGreenBook, "Shut"},
             {IdleHasFullBook, "Shut"},
             {CloseHasTest, "Shut"}};
  }

  /// The alarm has gone off, and brings the searcher.
  void EventFail() {
    Manager().ChooseCase(iDListStepFail);
    Manager().StartFindTest();
  }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    Needed(f, FIELD(objGreenBook));
    Needed(f, FIELD(objYellowBook));
    Needed(f, FIELD(iDListStepFail));
  }

  void Check() override {
    Super::Check();
    ExpectCase(iDListStepFail);
  }

  void Start() override {
    Super::Start();
    Listen(EventID::UseRedButton, [this] { ChangeStatus(); });
    Listen(EventID::HasTest, [this] {
      // Only the secret side can take the test; the event is ignored in the other states.
      if (Is(OpenLeft)) statusCur = HasTest;
    });
  }

  void ShowTest() override {
    if (tagCur == EnumObject::YellowBook && Is(Idle, IdleHasGreenBook)) {
      // Is(Idle) still reads the old state here: a yellow book gives IdleHasYellowBook from Idle,
      // but IdleHasFullBook from IdleHasGreenBook.
      statusCur = Is(Idle) ? IdleHasYellowBook : IdleHasFullBook;
      objYellowBook->SetActive(true);
    } else if (tagCur == EnumObject::GreenBook && Is(Idle, IdleHasYellowBook)) {
      statusCur = Is(Idle) ? IdleHasGreenBook : IdleHasFullBook;
      objGreenBook->SetActive(true);
    }
  }

  void ChangeStatus() {
    // One book opens the same side as none.
    if (Is(Idle, IdleHasYellowBook, IdleHasGreenBook)) return Become(OpenRight);
    if (Is(IdleHasFullBook)) return Become(OpenLeft);
    if (Is(HasTest)) Become(CloseHasTest);
  }

  Ref<Object> objGreenBook, objYellowBook;
  IDListStep iDListStepFail{};
};

REGISTER(BookCase, "BookCaseIdleFMS", "BookCaseOpenLeftFMS", "BookCaseOpenRightFMS",
         {"EventFail", &BookCase::EventFail});

}  // namespace tarnwick
