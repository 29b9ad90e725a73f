#include "game/prelude.h"

namespace tarnwick {

NAMED_ENUM(WashMachineState, None, CloseNotClothes, OpenNotClothes, CloseWithClothes,
           OpenWithClothes);

/// Washes Baba's clothes and hands them back clean. As a hiding place it is too obvious.
class WashMachine : public ReactiveProp<WashMachineState, ObjectToClick> {
  using enum WashMachineState;

 public:
  WashMachine() {
    looks = {{CloseNotClothes, "Shut"},
             {OpenNotClothes, "Open"},
             {CloseWithClothes, "Washing"},
             {OpenWithClothes, "Washed"}};
    touches = {{CloseNotClothes, EnumAction::FindSit, OpenNotClothes}};
  }

 private:
  void Declare(Fields& f) override {
    Super::Declare(f);
    f.Optional(FIELD(objTest));
  }

  void ClickAction() override {
    if (!Is(OpenWithClothes)) return;
    canPickup = true;
    PlaySoundFX(Clip::click);
    Manager().PopupPickup(EnumObject::ClothesInWashMachine);
    Become(OpenNotClothes);
  }

  void ShowTest() override {
    if (Dropped(CloseNotClothes, EnumObject::ClothesPapa)) {
      Become(CloseWithClothes);
      PlaySoundFX(Clip::wash);
      BecomeLater(OpenWithClothes);
    } else if (Dropped(CloseNotClothes, EnumObject::Test)) {
      Become(OpenNotClothes);
      SetShown(objTest, true);
      BecomeLater(CloseNotClothes);
    }
  }

  /// Not the animator's to show, since the machine also stands open after a wash.
  Ref<Object> objTest;
};

REGISTER(WashMachine);

}  // namespace tarnwick
