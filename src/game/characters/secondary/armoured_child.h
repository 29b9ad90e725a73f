/*
 * Runs the shared sequence of cutting, painting, wearing armour and charging for characters that
 * bring their own State enum. UseTool events drive it through ChangeStatus, which records the tool
 * and changes state; EnterUseTool then decides whether the armour is ready.
 */
#pragma once

#include "game/prelude.h"

namespace tarnwick {

/// One of two children who cut and paint cardboard armour together, and then defend the test.
template <class State, class Base = Character<State>>
class ArmouredChild : public Base {
 public:
  using Super = ArmouredChild;

  void EnterUseTool() {
    this->SetPos();
    // ChangeStatus sets the flag before it changes state, so the second tool, in either order,
    // finds both flags set here.
    if (flagUseScissors && flagUseColorTool) this->BecomeLater(State::WearArmor);
  }

 protected:
  void Check() override {
    Base::Check();
    if (this->Is(State::Sit_Idle, State::UseScissors, State::UseColorTool)) {
      this->ExpectPos(State::UseScissors);
      this->ExpectPos(State::UseColorTool);
    }
    // Relies on the enum's order: State must declare the armour states in one run from Sit_Idle to
    // Attack.
    if (this->statusCur >= State::Sit_Idle && this->statusCur <= State::Attack) {
      this->ExpectWalk(State::Attack);
    }
  }

  void Start() override {
    Base::Start();
    this->template Listen<EnumObject>(EventID::UseTool,
                                      [this](EnumObject item) { ChangeStatus(item); });
  }

  void ShowTest() override {
    if (!this->Dropped(State::WearArmor, EnumObject::Test)) return Base::ShowTest();
    this->Become(State::Attack);
    // Sends the other child charging too if it wears its armour. This one is already in Attack, so
    // its own listener ignores the event.
    PostEvent(EventID::UseTool, EnumObject::Test);
  }

  Tween& Charge() {
    return this->Walk(GameConstant::speedMove, Base::Turn::No).Each([this] {
      this->DepthFromHeight();
    });
  }

 private:
  void ChangeStatus(EnumObject item) {
    if (item == EnumObject::Scissors && this->Is(State::Sit_Idle, State::UseColorTool)) {
      flagUseScissors = true;
      this->Become(State::UseScissors);
    } else if (item == EnumObject::ColorTool && this->Is(State::Sit_Idle, State::UseScissors)) {
      flagUseColorTool = true;
      this->Become(State::UseColorTool);
    } else if (item == EnumObject::Test && this->Is(State::WearArmor)) {
      this->Become(State::Attack);
    }
  }

  bool flagUseScissors = false, flagUseColorTool = false;
};

}  // namespace tarnwick
