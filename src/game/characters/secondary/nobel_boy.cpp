/*
 * Covers the boy's scenes, with plain exchanges in the tables and the rest in code. ShowTest first
 * picks out the gifts that must also tell others, and leaves what remains to the base class. An
 * order for food posts an event to ShipperJustin, who later calls GetPizza or GetNoodle on him.
 */
#include "game/characters/secondary/nobel_boy.h"

namespace tarnwick {

NobelBoy::NobelBoy() {
  drops = {{Play1Toy, EnumObject::Test, Play1ToyWithTest},
           {Play1Toy, EnumObject::Robot2, Play2Toy},
           {Play2Toy, EnumObject::Test, Play2ToyWithTest},
           {PlayDrum_Sad, EnumObject::Test, PlayDrum_WithTest}};
  touches = {{PlayDrum_WithTest, EnumAction::FindStand, PlayDrum_Sad},
             {Play1ToyWithTest, EnumAction::FindStand, Play1Toy}};
}

void NobelBoy::Start() {
  Super::Start();
  // The warning counts while he is washing his hands. Stand_Worry then leads to Exploded through
  // its own hook.
  Listen(EventID::ReadyExploded, [this] {
    if (Is(Stand_WashingHand)) Become(Stand_Worry);
  });
}

void NobelBoy::ShowTest() {
  if (Dropped(PlayDrum_Sad, EnumObject::Chopsticks)) {
    Become(PlayDrum_WithChopsticks);
    PostEvent(EventID::FullMusicBand);
  } else if (Dropped(Sit_HungryThinking, EnumObject::PosterPizza)) {
    Order(true);
  } else if (Dropped(Sit_HungryThinking, EnumObject::PosterNoodle)) {
    Order(false);
  } else {
    Super::ShowTest();
  }
}

void NobelBoy::Order(bool pizza) {
  Become(pizza ? Sit_OrderPizza : Sit_OrderNoodle);
  // The flag travels with the event: true sends ShipperJustin out in Give_Pizza, false in
  // Move_Shipper.
  PostEvent(EventID::ShipperGiveFood, pizza);
  // The delivery man frees the screen again once he has put his box down.
  if (!pizza) Manager().NotTouchScreen();
  // Nothing in this class leads out of Sit_WaitFun; he waits there for the delivery.
  BecomeLater(Sit_WaitFun);
}

REGISTER(NobelBoy, "NobelBoyWashingHandFMS", {"NobelBoyWorryFMS", &NobelBoy::EnterStandWorry},
         "NobelBoyExplodedFMS", "NobelBoyPlay1ToyFMS", "NobelBoyPlay1ToyWithTestFMS",
         "NobelBoyPlay2ToyFMS", "NobelBoyPlay2ToyWithTestFMS", "NobelBoy_PlayDrumSadFMS",
         "NobelBoy_PlayDrumWithTestFMS", "NobelBoy_PlayDrumWithChopSticksFMS");

}  // namespace tarnwick
