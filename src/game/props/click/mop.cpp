/*
 * Starts the search when the mop falls: a tap only moves it to Drop, and ChangeAnim, finding that
 * state, calls StartSearch.
 */
#include "game/prelude.h"
#include "game/props/click/start_search.h"

namespace tarnwick {

NAMED_ENUM(MopState, None, Idle, Drop);

/// A mop. Its clatter brings the searcher.
class Mop : public WithState<MopState, ObjectToClick> {
  using enum MopState;

 public:
  Mop() { looks = {{Idle, "Upright"}, {Drop, "Fallen"}}; }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    Needed(f, FIELD(iDListStep));
  }

  void Check() override {
    Super::Check();
    // StartSearch chooses this case before the search begins, so content has to name one.
    ExpectCase(iDListStep);
  }

  void ChangeAnim() override {
    Super::ChangeAnim();
    if (Is(Drop)) StartSearch(iDListStep);
  }

  void ClickAction() override {
    Super::ClickAction();
    Become(Drop);
  }

  IDListStep iDListStep{};
};

REGISTER(Mop);

}  // namespace tarnwick
