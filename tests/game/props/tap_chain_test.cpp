/*
 * Plays short scripted scenes against props and checks the states, events and pick-ups that
 * follow. Room builds a scene from text that places props, sets their fields and links them by
 * name; Play then runs a script whose steps, parted by semicolons, act, wait or check. PlayAll
 * takes pairs of room and script. Steps build on the state that earlier ones left, so moving a
 * wait or a check changes what is tested.
 */
#include "support/room_test.h"

namespace tarnwick {

// The carpet and the tunnel name each other, so a step on one moves the other. The second carpet
// tap shows the tunnel; Test dropped into the tunnel closes it and opens the carpet, and half a
// second later the carpet is closed and the tunnel hidden.
TEST_F(RoomTest, FallenHangerLeadsToTheTunnel) {
  Room(R"(hanger: {prefab: Hanger, at: [3, 0], Hanger: {statusCur: IdleEmpty}},
      carpet: {prefab: BigCarpet, at: [1, -4], BigCarpet: {objTunnel: tunnel}},
      tunnel: {prefab: Tunnel, at: [1.2, -3.8], active: false,
               Tunnel: {bigCarpet: carpet, list_StatusWithCases: [[Open, Test]]}})");
  Play(
      "tap hanger; tap carpet; carpet is Close; wait 1.1; tap carpet; tunnel shown; tap tunnel;"
      "drop Test tunnel; wait 0.5; tunnel is Close; carpet is Open; wait 0.5; carpet is Close;"
      "tunnel hidden");
}

// A plain Hanger gives a Lollipop, so the second pair taps again once the coat is taken, to show
// that no Lollipop follows it.
TEST_F(RoomTest, HangerGivesOneThingOnly) {
  PlayAll({
      {"it: {prefab: Hanger}", "tap it; take; has Lollipop"},
      {"it: {prefab: HangerWithCoat}", "tap it; take; has Coat; tap it; take; lacks Lollipop"},
  });
}

TEST_F(RoomTest, GardenPropsAlarmTheirKeepers) {
  // Starts with a comma because it is appended to a room text that already holds one prop.
  const std::string farmer = ", farmer: {prefab: Farmer, at: [4, -3]}";
  PlayAll({
      {"it: {prefab: StrawBerryField}" + farmer, "tap it; farmer is Surprise"},
      {"it: {prefab: RosePots}" + farmer, "tap it; it is Die; farmer is Surprise"},
      {"it: {prefab: FlowerGarden, FlowerGarden: {list_StatusWithCases: [[IdleHasGrandPa, Test]]}}",
       "drop Test it; posted GrandPaAngry; post GrandPaSleep; it is Idle"},
  });
}

TEST_F(RoomTest, GardenPropsRewardTheRightItem) {
  PlayAll({
      {"tree: {active: false}, it: {prefab: StrawBerryField, StrawBerryField: "
       "{objMagicBeanTree: tree, list_StatusWithCases: [[Idle, MagicBeans]]}}",
       "tap it; drop MagicBeans it; tree shown"},
      {"it: {prefab: RosePots, RosePots: {list_StatusWithCases: [[Wilt, WateringCan]]}}",
       "drop WateringCan it; it is Wilt; wait 1; tap it; take; has ARose; it is Picked"},
      {"it: {prefab: BeeHive, BeeHive: {listAction: [[Supprise, L2]],"
       "list_StatusWithCases: [[Idle, PPEFace]]}}",
       "drop PPEFace it; tap it; case None; wait 1.1; take; has BeeHive; it hidden"},
  });
}

TEST_F(RoomTest, FanSpreadsTheSmellOnlyToTheRight) {
  // Carries the closing braces of both the Fan block and the prop, so the room texts below must
  // open both.
  const std::string rest =
      "eventWantPost: HasWater, list_StatusWithCases: [[Idle, BadSock], [Idle, BadSock2]]}}";
  Room("it: {prefab: Fan, Fan: {" + rest);
  Play("drop BadSock it; it.sock shown; tap it; tap it");
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  // The order of the events counts too.
  EXPECT_EQ(posted, (std::vector{EventID::FanTurnRight, EventID::FanWithBadSock}));
  EXPECT_LT(Pilot::Find("it").localScale.x, 0);

  Room("it: {prefab: Fan, flip: true, Fan: {isRight: true, " + rest);
  Play("drop BadSock2 it; tap it");
  EXPECT_EQ(posted, (std::vector{EventID::HasWater, EventID::FanTurnRight}));
}

// The milk bottle's rows form a chain: PowderedMilk turns Empty into HasPowder, where a tap leaves
// the bottle in place; Kettle then turns it Full, and a tap lets it be taken.
TEST_F(RoomTest, TapPropsGoThroughTheirSteps) {
  PlayAll({
      {"it: {prefab: NewFan, NewFan: {listAction: [[Supprise, L2]], list_StatusWithCases: "
       "[[Stop, Screwdriver], [Stop_NotCage, Test]]}}",
       "post CallNewFan; tap it; case None; wait 1; posted GrandPaAngry; drop Screwdriver it;"
       "drop Test it; it is RunWithTest"},
      {"it: {prefab: TableTennis, TableTennis: {list_StatusWithCases: [[Fold, Test]]}}",
       "tap it; it is Idle; post OnSitReadNewspaper; tap it; it at 0 0.4; drop Test it;"
       "it is FoldWithTest"},
      {"it: {prefab: MilkBottle, MilkBottle: {list_StatusWithCases: ["
       "{statusObj: Empty, enumObject: PowderedMilk, statusChange: HasPowder},"
       "{statusObj: HasPowder, enumObject: Kettle, statusChange: Full}]}}",
       "drop PowderedMilk it; tap it; it shown; drop Kettle it; tap it; take; has MilkBottle"},
      {"it: {prefab: NewGarbage}", "tap it; tap it.apple; take; has NewBugApple"},
  });
}

TEST_F(RoomTest, WakingMamaLosesWithoutASearch) {
  const std::string bed =
      "it: {prefab: DoubleBed, DoubleBed: {list_StatusWithCases: [[IdleHasMamaSleep, Test]]}}";
  PlayAll({
      {bed, "tap it; it is IdleMamaAngry; wait 1.1; game is GameLose"},
      {bed, "drop Test it; it is IdleMamaAngry; wait 1.1; game is GameLose"},
  });
}

}  // namespace tarnwick
