#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(WindowState, None, Close, OpenBlinds, Open, CloseHasBoySad, CloseHasBlinds,
           CloseHasBlindsHasBoySad);

/// A tap raises its blinds and another opens it; then the test can be thrown out.
class Window : public HidingPlace<WindowState, ObjectToClick> {
  using enum WindowState;

 public:
  Window() {
    looks = {{Close, 1}, {CloseHasBoySad, 1}, {OpenBlinds, 2},
             {Open, 3},  {CloseHasBlinds, 4}, {CloseHasBlindsHasBoySad, 4}};
    forgets = Forgets::Never;
  }

 private:
  void Start() override {
    Super::Start();
    Listen(EventID::GreenBoySitEatHumburger, [this] {
      if (Is(CloseHasBlindsHasBoySad)) Become(CloseHasBlinds);
    });
  }

  void ClickAction() override {
    if (Is(CloseHasBlinds)) {
      PlaySoundFX(Clip::click);
      Become(Close);
    } else if (Is(Close)) {
      PlaySoundFX(Clip::doorOpen);
      canPickup = true;
      Become(Open);
    }
  }

  bool AcceptsTest() const override { return Is(Open); }

  void OnTriggerExit(Object& other) override {
    if (Is(Open)) Super::OnTriggerExit(other);
  }
};

REGISTER(Window);

}  // namespace tarnwick
