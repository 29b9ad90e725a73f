#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(GarbageState, None, Idle, Drop, DropWithTest);

/// A dustbin. Tipped over, it spills its rubbish and takes whatever the level lets go into it.
class Garbage : public ReactiveProp<GarbageState, ObjectToClick> {
  using enum GarbageState;

 public:
  Garbage() {
    showStatusOnStart = false;
    // Upright, the animator's first state, until it is tipped.
    looks = {{Idle, kUnchanged}, {Drop, "Tipped"}, {DropWithTest, "WithTest"}};
    touches = {{DropWithTest, EnumAction::FindSit, Drop}};
    forgets = Forgets::Never;
  }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(objHides));
  }

  void Awake() override {
    Super::Awake();
    for (Object* rubbish : objHides) SetShown(rubbish, false);
  }

  void ClickAction() override {
    if (!Is(Idle)) return;
    canPickup = true;
    for (Object* rubbish : objHides) SetShown(rubbish, true);
    Become(Drop);
    PlaySoundFX(Clip::trash);
  }

  void ShowTest() override {
    if (Is(Drop)) BecomeLater(DropWithTest);
  }

  std::vector<Ref<Object>> objHides;
};

REGISTER(Garbage);

}  // namespace tarnwick
