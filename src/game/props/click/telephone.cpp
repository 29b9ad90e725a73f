#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(TelephoneState, None, Idle, Friend_0Fainting);

/// Calls the first-aiders, once somebody has fainted.
class Telephone : public WithState<TelephoneState, ObjectToClick> {
  using enum TelephoneState;

  void Start() override {
    Listen(EventID::Friend_0Fainting, [this] {
      if (Is(Idle)) statusCur = Friend_0Fainting;
    });
  }

  void ClickAction() override {
    if (!Is(Friend_0Fainting)) return;
    Super::ClickAction();
    // She has it in her hand for a second.
    const Ref<Drawing> sprite = object().Get<Drawing>();
    sprite->enabled = false;
    PostEvent(EventID::CallMedicalStaff);
    Later([sprite] { sprite->enabled = true; });
  }
};

REGISTER(Telephone);

}  // namespace tarnwick
