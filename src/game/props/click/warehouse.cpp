/*
 * Handles taps on the shed in one of two ways, chosen by whether the scene gave it
 * `listActionClick` rows. With rows, each tap looks up the current state and moves to the one
 * paired with it; without, a single tap opens the shed and reveals its contents.
 */
#include "engine/scene/collider.h"
#include "game/prelude.h"
#include "game/props/click/start_search.h"

namespace tarnwick {

NAMED_ENUM(WarehouseState, None, Close, Open, OpenFull);

/// A shed. With `listActionClick` rows it is a place to hide in; without, it holds tools.
class Warehouse : public WithState<WarehouseState, ObjectToClick> {
  using enum WarehouseState;

 public:
  Warehouse() { looks = {{Close, "Shut"}, {OpenFull, "Crammed"}}; }

 private:
  struct ActionClick {
    void Declare(Fields& f) {
      f.Required(FIELD(statusCur));
      f.Required(FIELD(statusChange));
    }
    WarehouseState statusCur{}, statusChange{};
  };

  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(objShole));
    f.Optional(FIELD(objArtificialGlass));
    f.Optional(FIELD(objMagicBeans));
    f.Optional(FIELD(listActionClick));
  }

  void ChangeAnim() override {
    Super::ChangeAnim();
    // Covers every change to `Close`, whoever asked for it.
    if (Is(Close)) ShowContents(false);
  }

  void ShowContents(bool shown) {
    for (PickObject* item : {objShole, objArtificialGlass, objMagicBeans}) {
      // An item whose own `canPickup` is set stays hidden even when the shed opens.
      if (item) item->object().SetActive(shown && !item->canPickup);
    }
  }

  void ClickAction() override {
    if (!listActionClick.empty()) {
      const auto* row = FirstWith(listActionClick, &ActionClick::statusCur, statusCur);
      // A state with no row keeps its look, but the action and the search check below still run.
      if (row) Become(row->statusChange);
      Super::ClickAction();
      StartSearchIfEnding(listAction);
    } else if (Is(Close)) {
      canPickup = true;
      Ref(object().Get<Collider>())->enabled = false;
      // Leaves `Close` before showing the contents, because `ChangeAnim` hides them in that state.
      Become(Open);
      ShowContents(true);
    }
  }

  Ref<PickObject> objShole, objArtificialGlass, objMagicBeans;
  std::vector<ActionClick> listActionClick;
};

REGISTER(Warehouse);

}  // namespace tarnwick
