#include "game/prelude.h"
#include "game/props/click/lader.h"

namespace tarnwick {

NAMED_ENUM(BookSelfState, None, Idle, HideTest);

/// A tall bookshelf. It takes the test between its books, or a ladder to reach its top.
class BookSelf : public WithState<BookSelfState, ObjectToHide> {
  using enum BookSelfState;

 public:
  BookSelf() {
    looks = {{Idle, "Full"}, {HideTest, "WithTest"}};
    drops = {{Idle, EnumObject::Test, HideTest}};
    touches = {{HideTest, EnumAction::FindStand, Idle}};
    forgets = Forgets::WhenTheItemLeaves;
  }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    Needed(f, FIELD(objLader));
  }

  void Hover(ObjectEventNext& item) override {
    if (item.enumObject != EnumObject::Lader) return Super::Hover(item);
    tagCur = EnumObject::Lader;
    Arm(item, {});
  }

  void ShowTest() override {
    if (!Dropped(Idle, EnumObject::Lader)) return Super::ShowTest();
    objLader->SetActive();
    objLader->canCollision = true;
  }

  Ref<Lader> objLader;
};

REGISTER(BookSelf);

}  // namespace tarnwick
