#include "engine/content/registry.h"
#include "game/level/bases.h"

namespace tarnwick {

REGISTER(PickObject);

// The plain pickables. Each name only gives content a name to call one by: the item it hands over
// is its `enumObject`, which need not match.
ALIASES(PickObject, "ArtificialGlass", "Artisthat", "Backpack", "BadSock", "BananaGood",
        "BaseBall_Bat", "BicylceHandleBar", "BigPot", "BlueBottle", "Bone", "Cement", "Chain",
        "ChickenThighs", "ChiliSauce", "Cockroach", "CoinInSavePig", "ColorPen", "ColorTool",
        "Crayon", "Curry", "DogFood", "DrawPen", "EnergyDrink", "Fanta", "Frog", "Glue",
        "GreenBook", "GreenBottle", "Hamburger", "Hammer", "InsectSprays", "Katana", "Kettle",
        "KeyMiniCloset", "KitMakeup", "Lighter", "Lobster", "MagicBean", "MagicWand", "Marbles",
        "MarblesBox", "Mentos", "MiniFan", "PPEFace", "Paint", "Paradigm", "PinkJewel",
        "PosterNoodle", "PosterPicture", "PosterPizza", "PowderedMilk", "PowerCord", "Racket",
        "Ramen", "Respirator", "RoadBlock", "Robot", "Saddle", "Sake", "SamuraiSuit", "Scissors",
        "Screwdriver", "SexyCD", "Shirt", "Shole", "SmallRope", "Soap", "TVBox", "TeddyBear",
        "TheBow", "TheChain", "TheMic", "Trumpet", "TwoCats", "Vegetable", "WaterPot",
        "WateringCan", "Wood", "Wrenches", "YellowBook");

}  // namespace tarnwick
