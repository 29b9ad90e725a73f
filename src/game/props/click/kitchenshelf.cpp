/*
 * Runs a dresser whose taps follow a table from content: the first row whose statusManCur equals
 * the current state gives the next one. Dropping the test while Open shows it at posHideTest, then
 * a deferred step shuts the doors on both test and wrench. A searcher's FindSit touch on that shut
 * state opens them again and brings the wrench back if it may still be shown.
 */
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(KitchenshelfState, None, Idle, Open, OpenWithTest, CloseWithTest, HasWrenches,
           OpenAbove);

/// A kitchen dresser with a wrench in it. The level says which doors each tap opens.
class Kitchenshelf : public ReactiveProp<KitchenshelfState, ObjectToClick> {
  using enum KitchenshelfState;

 public:
  Kitchenshelf() { looks = {{Idle, "Shut"}, {CloseWithTest, "Shut"}, {OpenWithTest, "Open"}}; }

 private:
  struct ActionClick {
    void Declare(Fields& f) {
      f.Required(FIELD(statusManCur));
      f.Required(FIELD(statusManNext));
      f.Optional(FIELD(endClick));
      f.Optional(FIELD(objInAction));
    }

    KitchenshelfState statusManCur{}, statusManNext{};
    /// It takes no further tap.
    bool endClick = false;
    Ref<Object> objInAction;
  };

  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(listActionClick));
    Needed(f, FIELD(objWrenches));
  }

  void ClickAction() override {
    // Set before the lookup, so a state with no row takes no further tap; a matching row overrides
    // it with its own endClick.
    canPickup = true;
    PlaySoundFX(Clip::click);
    ShowWrench();
    const ActionClick* row = FirstWith(listActionClick, &ActionClick::statusManCur, statusCur);
    if (!row) return;
    Become(row->statusManNext);
    canPickup = row->endClick;
    SetShown(row->objInAction, true);
  }

  void ShowTest() override {
    if (!Dropped(Open, EnumObject::Test)) return;
    Object& test = *Manager().objTest;
    test.SetActive(true);
    // One above the dresser's own order, so a dresser at 4 puts the test at 5.
    Ref(test.Get<Drawing>())->order = Ref(object().Get<Drawing>())->order + 1;
    test.SetPosition(posHideTest->Position());
    Later([this] {
      Become(CloseWithTest);
      Manager().objTest->SetActive(false);
      objWrenches->DisActive();
    });
  }

  void OnSearcherTouch(EnumAction action) override {
    if (!Is(CloseWithTest) || action != EnumAction::FindSit) return;
    Become(OpenWithTest);
    ShowWrench();
  }

  void ShowWrench() {
    // A wrench whose canPickup is already set stays as it is, so neither a tap nor the searcher
    // brings it back.
    if (objWrenches && !objWrenches->canPickup) objWrenches->SetActive();
  }

  std::vector<ActionClick> listActionClick;
  Ref<PickObject> objWrenches;
};

REGISTER(Kitchenshelf);

}  // namespace tarnwick
