/*
 * Holds the table open until OnSitReadNewspaper arrives, after which one tap folds it and moves it
 * to posWhenFold, ready for the test.
 */
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(TableTennisState, None, Idle, IdleNotPeople, Fold, FoldWithTest);

/// Once the players have left it, it folds away with the test inside.
class TableTennis : public ReactiveProp<TableTennisState, ObjectToClick> {
  using enum TableTennisState;

 public:
  TableTennis() {
    looks = {{Idle, "Open"},
             {IdleNotPeople, "Open"},
             {Fold, "Folded"},
             {FoldWithTest, "FoldedWithTest"}};
    // Only the folded table has a row: Fold with the test gives FoldWithTest.
    drops = {{Fold, EnumObject::Test, FoldWithTest}};
  }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    Needed(f, FIELD(posWhenFold));
  }

  void Start() override {
    Super::Start();
    Listen(EventID::OnSitReadNewspaper, [this] { Become(IdleNotPeople); });
  }

  void ClickAction() override {
    // A tap made too early returns before canPickup is set, so it does not use up the one that
    // folds the table.
    if (!Is(IdleNotPeople)) return;
    canPickup = true;
    Become(Fold);
    object().SetPosition(posWhenFold->Position());
  }

  Ref<Object> posWhenFold;
};

REGISTER(TableTennis);

}  // namespace tarnwick
