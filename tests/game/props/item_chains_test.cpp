/*
 * Plays items that must be combined, sometimes in a fixed order and sometimes in either. A drop
 * moves the prop to a new state, and the rows for that state decide what it can take next, so a
 * script is a walk through the rows. Waits let hatching, flight or smoke finish before the next
 * check.
 */
#include "support/room_test.h"

namespace tarnwick {

TEST_F(RoomTest, EggHatchesAndItsShellIsGluedOverTheTest) {
  // The shell is a child of the nest with rows of its own, so the test and the glue are dropped on
  // nest.shell while the shell itself goes on the nest.
  Room(R"(
    hatcher: {prefab: Hatcher, at: [3, -2], Hatcher: {list_StatusWithCases: [[Idle, Egg]]}},
    nest: {prefab: EggNest, at: [0, 0], EggNest: {list_StatusWithCases: [[Idle, EggShell]]},
      children: {shell: {EggShell: {list_StatusWithCases: [[Idle, Test], [HasTest, Glue]]}}}})");
  // The egg changes by the second: Broken after one, HasChickenChil after two, and after three it
  // is hidden and the shell is handed over. The player stays blocked until that shell is taken.
  Play(
      "tap nest; has Egg; nest.egg hidden; take; drop Egg hatcher; blocked; wait 1;"
      "hatcher.egg is Broken; wait 1; hatcher.egg is HasChickenChil; lacks EggShell; wait 1;"
      "hatcher.egg hidden; has EggShell; take; free; drop EggShell nest; drop Test nest.shell;"
      "drop Glue nest.shell; nest.shell is HasTest; wait 1.1; nest.shell looks Glued");
}

TEST_F(RoomTest, HatcherGivesTheTestUpToACrouchingSearch) {
  Room("it: {prefab: Hatcher, Hatcher: {list_StatusWithCases: [[Idle, Test]]}}");
  // The standing search leaves the test in view; the crouching one takes it.
  Play("drop Test it; touch FindStand it; it.test shown; touch FindSit it; it.test hidden");
}

TEST_F(RoomTest, FlaskSmokesALittleWithOneLiquidAndALotWithBoth) {
  Room(R"(it: {prefab: EmptyBottle, EmptyBottle: {list_StatusWithCases:
    [[Empty, Test], [HasTest, BlueBottle], [BlueLiquid, BlueBottle],
     [BlueLiquid, GreenBottle, None, L1]]}})");
  // A drop lifts the flask to -0.5 0.3, and it is back at 0 0 within a second. A second blue
  // bottle in BlueLiquid does not move it, while green turns it to Mixture with the big smoke.
  Play(
      "drop Test it; it at -0.5 0.3; wait 1; it at 0 0; it.smoke hidden; drop BlueBottle it;"
      "wait 1; it.smoke shown; drop BlueBottle it; it at 0 0; drop GreenBottle it; it is Mixture;"
      "posted BigSmoke; wait 1; it.smoke hidden");
}

TEST_F(RoomTest, RocketFliesASecondAfterItsLastLoad) {
  Room(R"(it: {prefab: Rocket, Rocket: {listPos: [[HasColaMentosTest, S3]], list_StatusWithCases:
    [[Idle, Mentos], [Idle, CoLa], [HasCola, Mentos], [HasColaMentos, Test]]}})");
  // Mentos has a row for Idle, yet dropped first it leaves the rocket Idle; cola has to go in
  // before it. After the last load the rocket is still at 0 0, a second later at the start of its
  // path, 1 -1, and two seconds on at 3 -2.
  Play(
      "drop Mentos it; it is Idle; drop CoLa it; drop Mentos it; drop Test it;"
      "posted BabaLookRocketFly; it at 0 0; wait 1; it at 1 -1; heard rocketFly; wait 2; it at 3 "
      "-2");
}

TEST_F(RoomTest, PartsGoOnInEitherOrder) {
  // Two rows start from NotFull and two finish from a half-built state, so NotFull, HasSaddle,
  // FullOption and NotFull, HasHandleBar, FullOption are both open.
  const std::string bicycle = R"(it: {prefab: Bicycle, Bicycle: {list_StatusWithCases:
    [[NotFull, Saddle], [NotFull, BicycleHadleBar], [HasSaddle, BicycleHadleBar],
     [HasHandleBar, Saddle], [FullOption, Test]]}})";
  const std::string pot = R"(it: {prefab: Pot, Pot: {list_StatusWithCases:
    [[HasWater, Curry], [HasWater, Vegetable], [HasCari, Vegetable], [HasVegetable, Curry]]}})";
  const std::string cartons =
      "it: {prefab: Cartons, Cartons: {list_StatusWithCases: [[Idle, Scissors], [Idle, "
      "ColorTool]]}}";
  // The cartons need both tools too. The colour tool alone leaves the player free, while the
  // scissors after it block him; they are still shown right after the second tool and hidden a
  // second later.
  PlayAll({
      {bicycle, "drop Saddle it; drop BicycleHadleBar it; it is FullOption"},
      {bicycle,
       "drop BicycleHadleBar it; drop Saddle it; drop Test it; posted GrandPaGoByBicycle; it "
       "hidden"},
      {pot, "drop Curry it; it looks Curry; drop Vegetable it; it looks Stew"},
      {pot, "drop Vegetable it; it looks Vegetables; drop Curry it; it looks Stew"},
      {cartons, "drop ColorTool it; posted UseTool; free; drop Scissors it; heard cut; blocked"},
      {cartons, "drop Scissors it; drop ColorTool it; it shown; wait 1; it hidden; free"},
  });
}

TEST_F(RoomTest, LaterStepsWaitForEarlierOnes) {
  // A row for the early state does not mean progress: the CD leaves the television at NoCorp, and
  // the watering can leaves the beans OnGround until the test is planted. A crayon used before the
  // hat does not cost the player his test; used after it, the test is gone and the painting
  // appears.
  PlayAll({
      {R"(it: {prefab: Television, Television: {list_StatusWithCases:
         [[NoCorp, SexyCD], [NoCorp, PowerCorp], [HasPowerCorp, SexyCD]]}})",
       "drop SexyCD it; it is NoCorp; drop PowerCorp it; drop SexyCD it; posted TVHasSexyCD"},
      {R"(it: {prefab: Kitchen, Kitchen: {list_StatusWithCases:
         [[Idle, Wrenches], [Broken, Test], [BrokenWithTest, Wrenches]]}})",
       "drop Wrenches it; drop Test it; drop Wrenches it; it is BrokenFixedWithTest; it looks "
       "Whole"},
      {R"(it: {prefab: MagicBeansTree, MagicBeansTree: {list_StatusWithCases:
         [[OnGround, WateringCan], [OnGround, Test], [HasTest, WateringCan]]}})",
       "drop WateringCan it; it is OnGround; drop Test it; drop WateringCan it; wait 1;"
       "it looks Grown"},
      {R"(it: {prefab: ArtChair, ArtChair: {list_StatusWithCases:
         [[Idle, Crayon], [Idle, ArtistHat], [HasArtHat, Crayon]]}})",
       "drop Crayon it; has Test; drop ArtistHat it; drop Crayon it; lacks Test; it.painting "
       "shown"},
  });
}

}  // namespace tarnwick
