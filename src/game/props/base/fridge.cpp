#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(FridgeState, None, Open, Close, OpenNotObject, CloseNotObject);

/// One tap opens it. It has something of its own inside, and takes the test while it stands open.
class Fridge : public HidingPlace<FridgeState> {
  using enum FridgeState;

 public:
  Fridge() {
    looks = {{OpenNotObject, "Open"}, {Close, "Shut"}, {CloseNotObject, "Shut"}};
    taps = {{Close, Open, Clip::click}};
    forgets = Forgets::Never;
  }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(objTest));
    Needed(f, FIELD(objInFridge));
    f.Optional(FIELD(cannotCollision));
  }

  void ChangeAnim() override {
    Super::ChangeAnim();
    if (Is(Open, Close)) Run(ShowContents(Is(Open)));
  }

  /// Waits until the door has moved. What the player has taken does not come back.
  Routine ShowContents(bool shown) {
    co_await EndOfFrame();
    const auto* item = objInFridge->Get<PickObject>();
    objInFridge->SetActive(shown && !(item && item->canPickup));
  }

  bool AcceptsTest() const override { return !cannotCollision && Is(Open); }

  void OnTriggerExit(Object& other) override {
    if (!cannotCollision) Super::OnTriggerExit(other);
  }

  void ShowTest() override {
    if (!Is(Close) && !Dropped(Open, EnumObject::Test)) return;
    Become(objInFridge->IsActive() ? Open : OpenNotObject);
    SetShown(objTest, true);
    Later([this] {
      SetShown(objTest, false);
      Become(Is(OpenNotObject) ? CloseNotObject : Close);
    });
  }

  void OnSearcherTouch(EnumAction action) override {
    if (cannotCollision || action != EnumAction::FindStand) return;
    if (Is(Close)) statusCur = Open;
    if (Is(CloseNotObject)) statusCur = OpenNotObject;
    SetShown(objTest, false);
    ChangeAnim();
  }

  Ref<Object> objTest, objInFridge;
  /// It ignores items and the searcher.
  bool cannotCollision = false;
};

REGISTER(Fridge);

}  // namespace tarnwick
