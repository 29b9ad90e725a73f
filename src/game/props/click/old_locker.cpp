/*
 * Opens a shut locker on a tap and plays listAction, whose contents depend on whether
 * PlayerTakeRespiratior has been heard. That event also sets canHideTest, which decides what a
 * test dropped into the open locker does. Without it the test stays in view and the door stays
 * open; with it the test is hidden and the door shuts later. A searcher's FindStand touch on the
 * shut locker opens it with the test showing.
 */
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(OldLockerState, None, Close, Open, OpenCanHide);

/// A reeking locker. Only with the respirator on can the girl stay long enough to shut it again.
class OldLocker : public ReactiveProp<OldLockerState, ObjectToClick> {
  using enum OldLockerState;

 public:
  OldLocker() { looks = {{Close, "Shut"}}; }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(listAction_1));
    f.Optional(FIELD(listAction_2));
    f.Optional(FIELD(objTrash));
    f.Optional(FIELD(objTest));
  }

  void Check() override {
    Super::Check();
    for (const auto& list : {listAction_1, listAction_2}) {
      if (!list) continue;
      for (const ActionPlayer& action : *list) ExpectCase(action.iDListStep);
    }
  }

  void Start() override {
    Super::Start();
    // Without listAction_1, the list the base class holds stays in use.
    if (listAction_1) listAction = *listAction_1;
    Listen(EventID::PlayerTakeRespiratior, [this] {
      // With no second list the event changes nothing, not even canHideTest.
      if (!listAction_2) return;
      canHideTest = true;
      listAction = *listAction_2;
    });
  }

  void ChangeAnim() override {
    Super::ChangeAnim();
    // OpenCanHide is left out, so in that state the trash keeps its visibility.
    if (Is(Close, Open)) SetShown(objTrash, Is(Open));
  }

  void ClickAction() override {
    if (!Is(Close)) return;
    canPickup = true;
    Become(Open);
    PlaySoundFX(Clip::open);
    Manager().LockButtonCamera();
    // An empty list still leaves the locker open, only without the alarm.
    if (listAction.empty()) return;
    AlarmGirl();
    Girl().PlayListAction(listAction);
  }

  void ShowTest() override {
    if (!Dropped(Open, EnumObject::Test)) return;
    SetShown(objTest, true);
    if (!canHideTest) return;
    Later([this] {
      SetShown(objTest, false);
      Become(Close);
    });
  }

  void OnSearcherTouch(EnumAction action) override {
    if (!FirstTouch(Is(Close) && action == EnumAction::FindStand)) return;
    Become(Open);
    SetShown(objTest, true);
  }

  /// What a tap makes her do without the respirator, and with it.
  std::optional<std::vector<ActionPlayer>> listAction_1, listAction_2;
  Ref<Object> objTrash, objTest;
  bool canHideTest = false;
};

REGISTER(OldLocker);

}  // namespace tarnwick
