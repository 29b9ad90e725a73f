/*
 * Plays the places where a test can be hidden and the searches that find it or miss it. A script
 * brings the prop to a state that accepts the test, drops it, often waits for the prop to shut,
 * then touches it with a search pose and checks state, looks or children. "it is" reads the prop's
 * own state while "it looks" reads what it shows, and the two may differ. The last two tests
 * settle which prop gets a drop when several lie under or along its path.
 */
#include <fmt/core.h>

#include "support/room_test.h"

namespace tarnwick {

TEST_F(RoomTest, FridgeTakesTheTestOnlyWhenOpenAndNeverRestocks) {
  // The closed fridge refuses the test, and once it has shut on one a tap no longer opens it; a
  // search does. In the second room the vegetable is taken first, so the fridge goes on to
  // CloseNotObject and OpenNotObject and the food stays hidden.
  PlayAll({
      {"it: {prefab: Fridge, Fridge: {eventIDPush: None}}",
       "refuses Test it; tap it; it.food shown; drop Test it; it.test shown; wait 1.1; it is Close;"
       "it.food hidden; tap it; it is Close; touch FindStand it; it is Open; it.food shown"},
      {"it: {prefab: Fridge, Fridge: {statusCur: Open, eventIDPush: None},"
       " children: {food: {prefab: pickable, Vegetable: Vegetable}}}",
       "tap it.food; take; touch FindStand it; it.food hidden; drop Test it; wait 1.1;"
       "it is CloseNotObject; touch FindStand it; it is OpenNotObject"},
  });
}

TEST_F(RoomTest, PlacesSearchedStanding) {
  // ShineHasMask has to come before the drop, as the statue's row asks for the masked state.
  // Posted again it leads to IdleHasTest, where a crouching search changes nothing and a standing
  // one empties it. Flagging likewise alters a search: the same touch opens the new garbage can
  // before the event and leaves it shut after. The magic table takes both wands from Idle, but the
  // second gives the double test.
  PlayAll({
      {"it: {prefab: Statue, Statue: {list_StatusWithCases: [[IdleHasTestHasMask, Test]]}}",
       "refuses Test it; post ShineHasMask; drop Test it; it.test shown; post ShineHasMask;"
       "touch FindSit it; it is IdleHasTest; touch FindStand it; it is Idle; it.test hidden"},
      {"it: {prefab: SavePig, SavePig: {list_StatusWithCases: [[Idle, Hammer]]},"
       " children: {landing: {at: [1, -1]}}}",
       "it.coin hidden; drop Hammer it; it at 1 -1; tap it.coin; take; has Coin"},
      {"it: {prefab: GarbageNew, GarbageNew: {list_StatusWithCases: [[Close, Test]]}}",
       "drop Test it; it is Open; wait 1.1; it is CloseWhenFlagging; touch FindStand it;"
       "it is Open; post Flagging; touch FindStand it; it is CloseWhenFlagging"},
      {"it: {prefab: MagicTable,"
       " MagicTable: {list_StatusWithCases: [[Idle, MagicWand], [Idle, MagicWand2]]}}",
       "it.wand hidden; drop MagicWand it; heard smoke; lacks Test; it.test shown; wait 1.1;"
       "it.test hidden; it.wand shown; it.bentWand hidden; drop MagicWand2 it; wait 1.1;"
       "it.doubleTest shown; it.bentWand shown; touch FindStand it; it.doubleTest hidden"},
  });
}

TEST_F(RoomTest, APlaceThatShowsTheTestEmptiesWhenMumTakesIt) {
  // One row per state that can take the test. After Curry the pot is in HasCari, so the HasWater
  // row for the test no longer applies.
  const std::string pot = R"(it: {prefab: Pot, Pot: {list_StatusWithCases:
    [[HasWater, Curry], [HasWater, Test], [HasCari, Test], [HasCariVegetable, Test]]}})";
  // Emptying removes the test and nothing else: a pot with curry goes from CurryTest back to
  // Curry, not to Water. The looks are read 0.1 seconds after the event. The sofa's extra Sleep
  // entry sends the same drop to IdleHasShineAsleep, which looks just like Idle.
  PlayAll({
      {pot, "drop Test it; it looks HasTest; post MamaTakesTest; wait 0.1; it looks Water"},
      {pot,
       "drop Curry it; drop Test it; it looks CurryTest; post MamaTakesTest; wait 0.1; it looks "
       "Curry"},
      {"it: {prefab: Sofa, Sofa: {list_StatusWithCases: [[Idle, Test]]}}",
       "drop Test it; it looks HasTest; post MamaTakesTest; wait 0.1; it looks Idle"},
      {"it: {prefab: Sofa, Sofa: {list_StatusWithCases: [[Idle, Test, Sleep]]}}",
       "drop Test it; it is IdleHasShineAsleep; it looks Idle"},
      {"it: {prefab: Blender, Blender: {list_StatusWithCases: [[Idle, Test]]}}",
       "drop Test it; it looks HasTest; post MamaTakesTest; wait 0.1; it looks Idle"},
      {"it: {prefab: Bonfire, Bonfire: {list_StatusWithCases: [[Idle, Test]]}}",
       "drop Test it; it looks HasTest; post MamaTakesTest; wait 0.1; it looks Unlit"},
  });
}

TEST_F(RoomTest, PlacesSearchedCrouching) {
  const std::string locker =
      "it: {prefab: SmallLocker, SmallLocker: {list_StatusWithCases:"
      " [[Close, Glue], [Close, Test], [CloseWithSticky, Test]]}}";
  // Glue makes the difference for the small locker: the search that opens it when it is merely
  // shut leaves it at CloseWithStickyTest when it is glued. The table refuses the test until
  // TVHasSexyCD clears the poker players away, and a second post must not disturb the HasTest it
  // then has. The snake can follow the test because its row starts from HasTest, not from the open
  // box.
  PlayAll({
      {locker,
       "drop Test it; wait 1.1; it looks ShutOnTest; touch Sit_FindTurnFace it; it is Open"},
      {locker,
       "drop Glue it; drop Test it; it looks GluedOnTest; touch Sit_FindTurnFace it;"
       "it is CloseWithStickyTest"},
      {"it: {prefab: Safe, Safe: {list_StatusWithCases: [[Close, Test]]}}",
       "drop Test it; it.test shown; wait 0.6; it is Close; touch FindSit it; it.test shown;"
       "wait 1.1; it.test hidden; it is Open"},
      {"it: {prefab: Table, Table: {statusCur: HasChilPlayPoker,"
       " list_StatusWithCases: [[Idle, Test]]}}",
       "refuses Test it; post TVHasSexyCD; drop Test it; post TVHasSexyCD; it is HasTest;"
       "it.test shown; touch FindSit it; it.test hidden"},
      {"it: {prefab: Aquarium, Aquarium: {list_StatusWithCases: [[Idle, SmallestTest]]}}",
       "drop SmallestTest it; touch FindSit it; it looks Eaten"},
      // Fish who still wish for shreds would give the lie to the test Mum has just fished out.
      {"it: {prefab: Aquarium, Aquarium: {list_StatusWithCases: [[Idle, Test], [Idle, "
       "SmallTest]]}}",
       "it.wish shown; drop Test it; it.wish hidden; touch FindSit it; it.wish hidden"},
      {"it: {prefab: Aquarium, Aquarium: {list_StatusWithCases: [[Idle, SmallTest]]}}",
       "drop SmallTest it; touch FindSit it; it.wish hidden"},
      {"it: {prefab: CardBoardForCats, CardBoard: {list_StatusWithCases:"
       " [[OneBox_Open, TwoCats], [OneBox_Open, Test]]}}",
       "tap it; drop TwoCats it; posted BoxHasCat; drop Test it; tap it; it is OneBox_Close"},
      {"it: {prefab: CardBoardForSnake, CardBoard: {list_StatusWithCases:"
       " [[OneBox_Open, Test], [HasTest, Snake]]}}",
       "drop Test it; drop Snake it; it looks Shut; touch FindSit it; it.snake shown"},
  });
}

TEST_F(RoomTest, BookcaseGivesUpItsSecretOnlyForBothBooks) {
  const std::string bookcase =
      "it: {prefab: BookCase, BookCase: {iDListStepFail: L2,"
      " list_StatusWithCases: [[Idle, GreenBook], [IdleHasGreenBook, YellowBook]]},"
      " children: {hole: {HoleWall: {list_StatusWithCases: [[Idle, Test]]}}}}";
  // With both books in, the first press of the red button opens the hole for the test and the
  // second shuts it again. With the green book alone the press fails: the hole stays hidden and
  // the case is L2, taken from iDListStepFail.
  PlayAll({
      {bookcase,
       "drop GreenBook it; drop YellowBook it; post UseRedButton; wait 0.1; drop Test it.hole;"
       "it is HasTest; post UseRedButton; wait 0.1; it looks Shut; it.hole hidden"},
      {bookcase,
       "drop GreenBook it; post UseRedButton; wait 0.5; it.hole hidden; case L2; blocked"},
  });
}

TEST_F(RoomTest, HoleFollowsItsRowsBeforeItsOwnRules) {
  // The last row is written with named fields and gives its own outcome: a test dropped while
  // Digging leads to HasTest. That is the state the RoadBlock row needs.
  const std::string trap =
      "bench: {prefab: ParkBenches, at: [0, 4]}, it: {prefab: Hole, Hole: {objParkBenches: bench,"
      " list_StatusWithCases: [[SmallHole, Shole], [Digging, ArticifialGlass], [HasTest, "
      "RoadBlock],"
      " {statusObj: Digging, enumObject: Test, statusChange: HasTest}]}}";
  // Glass over the hole wins at once for the bench and lets someone fall in. In the second script
  // the road block goes on top of the test and the state stays HasTest.
  PlayAll({
      {trap,
       "drop Shole it; drop ArticifialGlass it; bench is IdleWin; touch FallingIntoAHole it;"
       "it looks Fallen"},
      {trap, "drop Shole it; drop Test it; drop RoadBlock it; it is HasTest; it.roadBlock shown"},
  });
}

TEST_F(RoomTest, ATableOverTheSameGroundAsASpotHasTheLastWordWhicheverCameFirst) {
  // The two props answer with different cases, L1 for the piano and L2 for the stool, so the case
  // reached tells which of them took the drop.
  const std::string piano =
      "piano: {prefab: Piano, Piano: {statusCur: Open, list_StatusWithCases: [[Open, Test, None, "
      "L1]]}}";
  const std::string stool =
      "it: {prefab: PianoChair, at: [1.5, 0.5], PianoChair: {eventIDPush: None, iDListStep: L2}}";
  // Both orders of the children are played, so that the result cannot hang on which prop was
  // created first.
  for (const std::string& children :
       {fmt::format("{}, {}", piano, stool), fmt::format("{}, {}", stool, piano)}) {
    // Adds the order being tried to a failure message, since both passes run the same lines.
    SCOPED_TRACE(children);
    Room(children);
    Play("drop Test it; case L1");
    // Let go over both, it makes no odds which the item came over first.
    Room(children);
    // Each drop gets a new room, and the item comes in over the piano here and over the stool
    // next. All must give L1.
    Play("drop Test it past piano; case L1");
    Room(children);
    Play("drop Test piano past it; case L1");
  }
}

TEST_F(RoomTest, AnItemDraggedPastANeighbourLandsOnWhatItIsLetGoOver) {
  // Further off than in the test above, so that letting go over the stool is no longer letting go
  // over the piano.
  const std::string stool =
      "it: {prefab: PianoChair, at: [3.2, 0.5], PianoChair: {eventIDPush: None, iDListStep: L2}}";
  // The stool must answer with L2 each time. The piano with a row and the washstand both carry L1,
  // so a neighbour that kept the drop in passing would show up as the wrong case.
  PlayAll({
      // A table with no row for the test, then one with a row: neither may keep the drop.
      {"piano: {prefab: Piano}, " + stool, "drop Test it past piano; case L2"},
      {"piano: {prefab: Piano, Piano: {statusCur: Open, list_StatusWithCases: [[Open, Test, "
       "None, L1]]}}, " +
           stool,
       "drop Test it past piano; case L2"},
      // Another spot.
      {"other: {prefab: Washstand, at: [5.5, 0.5], Washstand: {eventIDPush: None, iDListStep: "
       "L1}}, " +
           stool,
       "drop Test it past other; case L2"},
  });
}

}  // namespace tarnwick
