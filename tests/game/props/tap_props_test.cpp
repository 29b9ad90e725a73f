/*
 * Runs tables of single props, mostly named "it", through taps, drops, touches and posted events,
 * and checks what state, search or item results. A row pairs a room text with a script, and the
 * fields in the room text decide which branch of the prop is tried. Props with missing settings
 * are tested apart from the tables, because their errors have to be looked for between building
 * the room and playing the script.
 */
#include "support/room_test.h"

namespace tarnwick {

// What follows the tap depends on the list given to the prop. A door with [None, L2] starts the
// search and sets case L2, while the same door with [None] opens and leaves the player free.
TEST_F(RoomTest, TapsThatStartTheSearch) {
  PlayAll({
      {"it: {prefab: Door, Door: {listAction: [[None, L2]]}}",
       "tap it; it is Open; game is Finding; case L2"},
      {"it: {prefab: Door, Door: {listAction: [[None]]}}", "tap it; it is Open; free"},
      {"it: {prefab: Closet, Closet: {listAction: [[None, L2]]}}", "tap it; game is Finding"},
      {"it: {prefab: Mop, Mop: {iDListStep: L2}}", "tap it; it is Drop; game is Finding"},
      {"it: {prefab: PlayStation, PlayStation: {listAction: [[None, L2], [None]]}}",
       "tap it; free"},
      {"it: {prefab: Magazine, Magazine: {listAction: [[None, L2]]}}", "tap it; game is Finding"},
      {"it: {prefab: Warehouse, Warehouse: {listActionClick: [[Close, OpenFull]], listAction: "
       "[[None, L2]]}}",
       "tap it; it is OpenFull; game is Finding"},
      {"it: {prefab: PianoChair, PianoChair: {iDListStep: L2}}", "drop Test it; game is Finding"},
  });
}

TEST_F(RoomTest, PropsThatLackWhatTheirTapNeedsAreReportedAndDoNotCrash) {
  Room("it: {prefab: Closet}");
  // The error is expected before any tap, so a prop has to check its settings while the room is
  // being built. The tap afterwards must still open the closet without starting a search.
  EXPECT_TRUE(logged.Error("'it' (Closet): listAction must begin"));
  Play("tap it; it is Open; free");

  Room("it: {prefab: AlarmBell}");
  EXPECT_TRUE(logged.Error("'it' (AlarmBell): listAction2 needs an entry"));
  Play("post BoxHasCat; tap it; it is Ring; free");
}

// A tap in the state its row gives opens the prop once; in another state it leaves it be.
TEST_F(RoomTest, TapRowsOpenOnceAndOnlyFromTheirState) {
  // The two Drum rows show that the single opening is used up by opening, not by tapping. A drum
  // that starts Open ignores the first tap, so it can still open after falling back to Idle. A
  // drum without that setting opens at the first tap, so after the same fall back the next tap
  // leaves it Idle.
  PlayAll({
      {"it: {prefab: PaperFlowers}",
       "it.flower shown; tap it; it is IdleMissOneFlower; it.flower hidden; heard click"},
      {"it: {prefab: Drum, Drum: {statusCur: Open, list_StatusWithCases: [[Open, Test]]}}",
       "tap it; it is Open; drop Test it; wait 1.1; it is Idle; tap it; it is Open; heard click"},
      {"it: {prefab: Drum, Drum: {list_StatusWithCases: [[Open, Test]]}}",
       "tap it; drop Test it; wait 1.1; it is Idle; tap it; it is Idle"},
  });
}

TEST_F(RoomTest, TapsThatRevealOrTell) {
  // Goes inside a prop's braces and gives it a child that starts inactive, so seeing or picking up
  // the bone proves that the tap on the parent switched it on.
  const std::string bone =
      "children: {bone: {prefab: pickable, at: [0, 1], active: false, Bone: Bone}}";
  PlayAll({
      {"it: {prefab: Warehouse, Warehouse: {objShole: bone}, " + bone + "}",
       "tap it; it.bone shown; tap it.bone; has Bone"},
      {"it: {prefab: ToolBox, ToolBox: {objInBox: bone}, " + bone + "}",
       "tap it; tap it.bone; has Bone"},
      {"it: {prefab: NewGarbage2Overfull, NewGarbage2: {listAction: [[None, L2]]}}",
       "tap it; it is DropWithManyTrash; game is Finding"},
      {"it: {prefab: Telephone}",
       "tap it; it is Idle; post Friend_0Fainting; tap it; posted CallMedicalStaff"},
      {"it: {prefab: RedButton, RedButton: {listAction2: [[None, L1]]}}",
       "tap it; posted UseRedButton; free; post HasTest; tap it; case L1"},
      {"it: {prefab: FlagPope, at: [0, -2]}",
       "tap it; it is HalfMastLow; wait 1; it.flag at 0 3.2; post FanTurnRight; posted Flagging"},
      {"it: {prefab: FlagPope, at: [0, -2], FlagPope: {statusCur: FullLow, objBicycleHandleBar: "
       "bone}, " +
           bone + "}",
       "tap it; it is Full; wait 1; it.flag at 0 -0.1; it.bone shown"},
      {"it: {prefab: LuchBox, LuchBox: {listAction: [[MoveHideTest_WaitOtherAction]]}}",
       "it.test hidden; tap it; wait 1.1; it.test shown"},
  });
}

// The order of the steps shows what a hiding spot needs first. The poster refuses Test until a tap
// has flipped it, and the ant nest gets Honey before Test. A FindSit touch leaves the Test in the
// honey, where FindStand hides it.
TEST_F(RoomTest, HidingSpotsTakeTheTestAndGiveItUp) {
  PlayAll({
      {"it: {prefab: TuChan, TuChan: {eventIDPush: None}}",
       "drop Test it; wait 1; it looks Shut; touch FindSit it; it looks Open"},
      {"it: {prefab: WC, WC: {eventIDPush: None}}",
       "drop Test it; wait 0.5; heard toilet; it looks Flushed"},
      {"it: {prefab: Washstand, Washstand: {checkCollision: true}}", "refuses Test it"},
      {"it: {prefab: Honey, Honey: {eventIDPush: None}}",
       "drop Test it; it.test shown; touch FindSit it; it.test shown; touch FindStand it; it.test "
       "hidden"},
      {"it: {prefab: Poster, Poster: {list_StatusWithCases: [[FlipNoTest, Test], [FlipHasTest, "
       "PaintBucket]]}}",
       "refuses Test it; tap it; drop Test it; drop PaintBucket it; wait 1; it is "
       "IdleHasTestPaint; touch FindStand it; it looks Monster"},
      {"it: {prefab: AntNest, AntNest: {list_StatusWithCases: [[Idle, Honey], [IdleWithHoney, "
       "Test]]}}",
       "drop Honey it; touch FindSit it; drop Test it; it.swarm shown; touch FindSit it; it is "
       "IdleWithHoney"},
      {"it: {prefab: BookSelf, at: [0, -1]}",
       "drop Lader it; it is Idle; drop Test it.ladder; girl is ClimpUpHigh; it is Idle"},
  });
}

}  // namespace tarnwick
