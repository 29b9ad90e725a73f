#include <algorithm>

#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(TableState, None, Idle, HasChilPlayPoker, HasTest);

/// The test goes under it, and the girl may too. The television ends the card game played on it.
class Table : public ReactiveProp<TableState> {
  using enum TableState;

 public:
  /// Its child shows the test under it.
  Table() { looks = {{Idle, "Clear"}, {HasChilPlayPoker, "Cards"}, {HasTest, kUnchanged}}; }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(objTest));
  }

  void Check() override {
    Super::Check();
    if (std::ranges::any_of(list_StatusWithCases, LiesUnder) && !SurpriseRow()) {
      Complain("LyingUnderTable needs a row with the action Supprise");
    }
  }

  void Start() override {
    Super::Start();
    Listen(EventID::TVHasSexyCD, [this] {
      if (Is(HasChilPlayPoker)) Become(Idle);
    });
  }

  void ShowTest() override {
    if (!Is(Idle, HasChilPlayPoker) || tagCur != EnumObject::Test) return;
    const Row *row = GetStatusManWitCase(tagCur), *surprise = SurpriseRow();
    if (row && LiesUnder(*row) && surprise)
      Girl().SetActionNext(surprise->drop.action, surprise->drop.stand);
    statusCur = HasTest;
    SetShown(objTest, true);
  }

  void OnSearcherTouch(EnumAction action) override {
    if (Is(HasTest) && FirstTouch(action == EnumAction::FindSit)) SetShown(objTest, false);
  }

  static bool LiesUnder(const Row& row) {
    return row.statusObj == Idle && row.enumObject == EnumObject::Test &&
           row.drop.action == EnumActionPlayer::LyingUnderTable;
  }

  /// Says where she jumps out when she is found.
  const Row* SurpriseRow() const {
    for (const Row& row : list_StatusWithCases) {
      if (row.drop.action == EnumActionPlayer::Supprise) return &row;
    }
    return nullptr;
  }

  Ref<Object> objTest;
};

REGISTER(Table);

}  // namespace tarnwick
