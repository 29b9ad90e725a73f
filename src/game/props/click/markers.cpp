#include "engine/content/registry.h"
#include "game/level/bases.h"

// The plain pickables. A marker only gives content a name to call one by: the item it hands over is
// its `enumObject`, which need not match.
#define MARKER(Class)           \
  struct Class : PickObject {}; \
  REGISTER(Class)

namespace tarnwick {
namespace {

MARKER(ArtificialGlass);
MARKER(Artisthat);
MARKER(Backpack);
MARKER(BadSock);
MARKER(BananaGood);
MARKER(BaseBall_Bat);
MARKER(BicylceHandleBar);
MARKER(BigPot);
MARKER(BlueBottle);
MARKER(Bone);
MARKER(Cement);
MARKER(Chain);
MARKER(ChickenThighs);
MARKER(ChiliSauce);
MARKER(Cockroach);
MARKER(CoinInSavePig);
MARKER(ColorPen);
MARKER(ColorTool);
MARKER(Crayon);
MARKER(Curry);
MARKER(DogFood);
MARKER(DrawPen);
MARKER(EnergyDrink);
MARKER(Fanta);
MARKER(Frog);
MARKER(Glue);
MARKER(GreenBook);
MARKER(GreenBottle);
MARKER(Hamburger);
MARKER(Hammer);
MARKER(InsectSprays);
MARKER(Katana);
MARKER(Kettle);
MARKER(KeyMiniCloset);
MARKER(KitMakeup);
MARKER(Lighter);
MARKER(Lobster);
MARKER(MagicBean);
MARKER(MagicWand);
MARKER(Marbles);
MARKER(MarblesBox);
MARKER(Mentos);
MARKER(MiniFan);
MARKER(PPEFace);
MARKER(Paint);
MARKER(Paradigm);
MARKER(PinkJewel);
MARKER(PosterNoodle);
MARKER(PosterPicture);
MARKER(PosterPizza);
MARKER(PowderedMilk);
MARKER(PowerCord);
MARKER(Racket);
MARKER(Ramen);
MARKER(Respirator);
MARKER(RoadBlock);
MARKER(Robot);
MARKER(Saddle);
MARKER(Sake);
MARKER(SamuraiSuit);
MARKER(Scissors);
MARKER(Screwdriver);
MARKER(SexyCD);
MARKER(Shirt);
MARKER(Shole);
MARKER(SmallRope);
MARKER(Soap);
MARKER(TVBox);
MARKER(TeddyBear);
MARKER(TheBow);
MARKER(TheChain);
MARKER(TheMic);
MARKER(Trumpet);
MARKER(TwoCats);
MARKER(Vegetable);
MARKER(WaterPot);
MARKER(WateringCan);
MARKER(Wood);
MARKER(Wrenches);
MARKER(YellowBook);

}  // namespace

// For an item that has no name of its own here.
REGISTER(PickObject);

}  // namespace tarnwick
