#include "game/prelude.h"
#include "game/props/click/blinds.h"

namespace tarnwick {

NAMED_ENUM(WindowState, None, Close, OpenBlinds, Open, CloseHasBoySad, CloseHasBlinds,
           CloseHasBlindsHasBoySad);

/// Its blinds stay down while the sad boy is outside, until he has his hamburger. Once it is open,
/// the test can be thrown out.
class Window : public WithBlinds<HidingPlace<WindowState, ObjectToClick>> {
  using enum WindowState;

 public:
  Window() {
    looks = {{Close, "Shut"},
             {CloseHasBoySad, "Shut"},
             {OpenBlinds, "BlindsRaised"},
             {CloseHasBlinds, "Blinds"},
             {CloseHasBlindsHasBoySad, "Blinds"}};
    forgets = Forgets::Never;
  }

 private:
  void Start() override {
    Super::Start();
    Listen(EventID::GreenBoySitEatHumburger, [this] {
      if (Is(CloseHasBlindsHasBoySad)) Become(CloseHasBlinds);
    });
  }

  bool AcceptsTest() const override { return Is(Open); }

  void OnTriggerExit(Object& other) override {
    if (Is(Open)) Super::OnTriggerExit(other);
  }
};

REGISTER(Window);

}  // namespace tarnwick
