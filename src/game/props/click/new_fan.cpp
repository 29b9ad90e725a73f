#include "game/characters/family/grand_father.h"
#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(NewFanState, None, Running, Stop, Stop_NotCage, RunWithTest);

/// Grandpa's big fan. Stopped while he sleeps, and its cage unscrewed, it takes the test. Once he
/// has had his drink, a tap makes her do `listAction2`.
class NewFan : public ReactiveProp<NewFanState, ObjectToClickTwoWays> {
  using enum NewFanState;

 public:
  NewFan() {
    looks = {{Stop, "Stopped"}, {Stop_NotCage, "Uncaged"}, {RunWithTest, "RunningWithTest"}};
    drops = {{Stop, EnumObject::Screwdriver, Stop_NotCage},
             {Stop_NotCage, EnumObject::Test, RunWithTest}};
  }

 private:
  void Start() override {
    Super::Start();
    Listen(EventID::CallNewFan, [this] {
      if (Is(Running)) listAction = listAction2;
    });
  }

  void ClickAction() override {
    if (!Is(Running)) return;
    canPickup = true;
    Become(Stop);
    Girl().PlayListAction(listAction);
    Later([] {
      PostEvent(EventID::GrandPaAngry, Ref(&Girl().object()));
      const Ref<GrandFather> grandpa = FindObjectOfType<GrandFather>();
      if (grandpa && grandpa->statusCur == GrandFatherState::Sleep) Girl().BackFindPosHide();
    });
  }
};

REGISTER(NewFan);

}  // namespace tarnwick
