/*
 * Runs the delivery man's errands, each as a chain of walks that begins in None. Pizza takes one
 * leg and ends at the table. Noodles take a leg in, a handover and a leg out with the empty box,
 * after which he is off duty. A later call sends him to fetch the box, and he carries it away. The
 * animation hooks start the legs, and what happens on arrival depends on his state.
 */
#include "game/characters/secondary/nobel_boy.h"
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(ShipperJustinState, None, Move_Shipper, Move, Give_Pizza, Give_Noodle, Puton_Pizza,
           Move_GetBox, Move_HoldEmptyBox, Move_HoldBoxHasTest);

/// The delivery man. Noodles come in a box that he fetches later, with whatever is in it by then.
/// Between calls he waits out of sight, in the state `None`.
class ShipperJustin : public Character<ShipperJustinState> {
  using enum ShipperJustinState;

 public:
  ShipperJustin() {
    // Because these states borrow an animation, they also share its hook. EnterMoveShipper thus
    // serves three states and EnterMove two, which is why both ask for the state on arrival.
    looks = {{Move_HoldEmptyBox, "Move_Shipper"},
             {Move_HoldBoxHasTest, "Move_Shipper"},
             {Move_GetBox, "Move"}};
  }

  void EnterMoveShipper() {
    Manager().LockButtonCamera();
    Leg([this] {
      if (Is(Move_Shipper)) return ShipNoodle();
      if (Is(Move_HoldEmptyBox)) Manager().UnlockButtonCamera();
      if (Is(Move_HoldEmptyBox, Move_HoldBoxHasTest)) GoOffDuty();
    });
    // The screen stays blocked from here until GoOffDuty frees it.
    Manager().NotTouchScreen();
  }

  void EnterMove() {
    Leg([this] {
      objBoxShip->DisActive();
      // The box on the table has just gone, and the new state shows him carrying it. That state
      // starts EnterMoveShipper, and so the leg out.
      if (Is(Move_GetBox)) Become(Move_HoldBoxHasTest);
    });
  }

  void EnterGivePizza() {
    Manager().LockButtonCamera();
    Leg([this] {
      Become(Puton_Pizza);
      Manager().ChooseCase(iDListStepFail);
      Manager().StartFindTest();
    });
  }

  void EnterPutonPizza() {
    DepthFromHeight();
    if (const Ref<NobelBoy> boy = FindObjectOfType<NobelBoy>()) boy->GetPizza();
  }

  void EnterGiveNoodle() { DepthFromHeight(); }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    Needed(f, FIELD(iDListStepFail));
    Needed(f, FIELD(objBoxShip));
    Needed(f, FIELD(posStart));
  }

  void Check() override {
    Super::Check();
    ExpectCase(iDListStepFail);
    // A man who starts in Move has that one walk. Any other may be sent on either errand, so every
    // leg of both is expected.
    if (Is(Move)) return ExpectWalk(Move);
    for (auto leg :
         {Move_Shipper, Give_Pizza, Move_GetBox, Move_HoldEmptyBox, Move_HoldBoxHasTest}) {
      ExpectWalk(leg);
    }
  }

  void Start() override {
    Super::Start();
    object().SetPosition(posStart->Position());
    Listen<bool>(EventID::ShipperGiveFood, [this](bool isPizza) {
      // An order that comes while he is on an errand is dropped, not queued.
      if (Is(None)) Become(isPizza ? Give_Pizza : Move_Shipper);
    });
    Listen(EventID::ShipperComeback, [this] {
      if (Is(None)) Become(Move_GetBox);
    });
  }

  void ChangeAnim() override {
    // He is put at the start of the leg before the animation changes. The two legs with a box are
    // left out, as they go on from where he stands.
    if (Is(Move_Shipper, Give_Pizza, Move_GetBox)) SetPos();
    Super::ChangeAnim();
  }

  // The callback is captured by value, since the walk ends long after this call has returned. His
  // depth is put right first, so each callback finds him properly placed.
  void Leg(std::function<void()> onArrival) {
    Walk(GameConstant::speedMove, Turn::First).Then([this, onArrival] {
      DepthFromHeight();
      onArrival();
    });
  }

  // The last step closes the loop: Move_HoldEmptyBox plays the Move_Shipper animation, whose hook
  // starts another leg, and this time the arrival leads to GoOffDuty and not back here.
  void ShipNoodle() {
    Become(Give_Noodle);
    Later([this] {
      if (const Ref<NobelBoy> boy = FindObjectOfType<NobelBoy>()) boy->GetNoodle();
      objBoxShip->SetActive();
      Become(Move_HoldEmptyBox);
    });
  }

  void GoOffDuty() {
    // The state is set directly, as None has no animation to play. From here on both listeners in
    // Start accept a call again.
    statusCur = None;
    Manager().UnlockTouchScreen();
    object().SetPosition(posStart->Position());
  }

  IDListStep iDListStepFail{};
  Ref<ObjectBase> objBoxShip;
  Ref<Object> posStart;
};

REGISTER(ShipperJustin, {"ShipperJustin_MoveShipperFMS", &ShipperJustin::EnterMoveShipper},
         {"ShipperJustin_MoveFMS", &ShipperJustin::EnterMove},
         {"ShipperJustin_HoldPizzaFMS", &ShipperJustin::EnterGivePizza},
         {"ShipperJustin_HoldNoodleFMS", &ShipperJustin::EnterGiveNoodle},
         {"ShipperJustin_PutonTableFMS", &ShipperJustin::EnterPutonPizza});

}  // namespace tarnwick
